#include "app/BootScene.h"

#include "app/PlaceholderScene.h"
#include "match/MatchScene.h"

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {
class Heartbeat : public Component {
  public:
    void Start() override { StartSequence(Beat()); }

  private:
    Sequence Beat() {
        for (int second = 1;; ++second) {
            co_await WaitRealtime(1.0f);
            Debug::Log("boot: " + std::to_string(second) + " s");
        }
    }
};
}  // namespace

void BootScene::Register() {
    SceneManager::Register(name, [] {
        MatchScene::CreateManagers();
        GameObject::Create("Boot")->AddComponent<Heartbeat>();
        PlaceholderScene::Build({});
    });
}
