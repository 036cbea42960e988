/*
 * Runs the frame and owns the objects: it delivers hooks to components, orders activation, builds
 * scenes and destroys things at fixed points. Objects sit in objects_, roots also in roots_, and
 * live components in live_ plus a hooked_ list per frame hook; items store their own index, so
 * removal needs no search. Callbacks may change all this during a pass, so passes go by index,
 * entries of disabled components become null holes, and a Ref tells whether its target outlived a
 * call. Destroy and RequestScene only queue; Frame carries them out after rendering.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

// A new engine takes this over and its destructor restores the previous one, so nested engines
// must end in reverse order.
Engine* g_current = nullptr;
std::atomic<uint64_t> g_engines{0};

// A failing callback is logged and the frame goes on, as on the phone.
template <class F>
void Guarded(Component& c, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("exception in ") + what + " of " + c.name() + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("exception in ") + what + " of " + c.name());
    }
}

}  // namespace

Engine::Engine() : sequences_(time_), previous_(g_current), serial_(++g_engines) {
    g_current = this;
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Destroy every root, running OnDisable/OnDestroy as a quit would.
    while (!roots_.empty()) DestroyNow(*roots_.back());
    // Systems go after the objects, so OnDisable and OnDestroy can still use them while this
    // engine is current.
    systems_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Frame(double realDeltaSeconds) {
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    t.unscaledTime += realDeltaSeconds;
    // The cap applies before the scale. With a 2 s hitch, a maximumDeltaTime of 0.1 and a
    // timeScale of 0.5, scaled is 0.05, while unscaledTime grows by the full 2.
    double scaled = std::min(realDeltaSeconds, double(t.maximumDeltaTime)) * t.timeScale;

    for (auto& s : systems_) s->BeginFrame();
    ProcessPendingStarts();

    t.accumulator += scaled;
    int steps = 0;
    const double eps = 1e-9;
    // With a fixedDeltaTime of 0.02 and 0.05 accumulated, two steps run and 0.01 is left for the
    // next frame. eps lets a step run when rounding leaves the sum just short of it.
    while (t.accumulator + eps >= t.fixedDeltaTime && steps < t.maxFixedStepsPerFrame) {
        t.accumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        ++t.fixedStepCount;
        ++steps;
        t.inFixedStep = true;
        RunHook(Component::kFixedUpdateHook,
                [](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        for (auto& s : systems_) s->AfterFixedUpdate();
        t.inFixedStep = false;
        // RunHook skips components that have not started, so those enabled in this step get Start
        // before the next one.
        ProcessPendingStarts();
    }
    // Past the cap the backlog is dropped rather than replayed next frame.
    if (steps == t.maxFixedStepsPerFrame)
        t.accumulator = std::min(t.accumulator, double(t.fixedDeltaTime));

    // Set after the fixed steps, during which these two fields still hold the previous frame's
    // values.
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;
    ProcessPendingStarts();
    RunHook(Component::kUpdateHook,
            [](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
    for (auto& s : systems_) s->AfterUpdate();
    sequences_.ResumeFrame();
    RunHook(Component::kLateUpdateHook,
            [](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
    for (auto& s : systems_) s->Render();
    sequences_.ResumeEndOfFrame();
    // Destroys wait until here, so an object destroyed in Update can still get its LateUpdate and
    // be rendered this frame.
    FlushDestroys();
    while (!sceneQueue_.empty()) SwapScene();
    for (auto& s : systems_) s->EndFrame();
}

template <class F>
void Engine::ForEachLive(F&& call) {
    // Holds CompactLive back, so slots keep their places while callbacks disable components or
    // start nested passes.
    ++iterating_;
    // Behaviours enabled during the pass wait for the next one.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) call(*c);
    }
    --iterating_;
    CompactLive();
}

template <class F>
void Engine::RunHook(int hook, F&& call) {
    ++iterating_;
    // Indexed afresh on each use, because a callback may enable components and make the vector
    // reallocate.
    std::vector<Component*>& list = hooked_[hook];
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started_) continue;
        // The call may disable the component, which nulls its slot and counts the hole; reading
        // the slot again afterwards keeps it from being counted twice.
        call(*c);
        // The base version ran: the behaviour leaves this hook's list.
        if (list[i] == c && (c->unusedHooks_ & (1 << hook))) {
            // The bit stays set, so Enable does not list the component for this hook again:
            // without an Update override, only its first Update pass calls it.
            list[i] = nullptr;
            c->hookIndex_[hook] = -1;
            ++hookHoles_[hook];
        }
    }
    --iterating_;
    CompactLive();
}

void Engine::NotifyQuit() {
    ForEachLive(
        [](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void Engine::CompactLive() {
    static_assert(kHooks == Component::kHooks);
    // Passes skip holes, so squeezing waits until they are an eighth of the
    // list: switching pooled objects off then costs O(1) each, amortised.
    if (iterating_ > 0) return;
    auto squeeze = [](std::vector<Component*>& list, size_t& holes, auto index) {
        // With 64 entries, 7 holes wait (56 < 64) and the 8th triggers the squeeze. Survivors keep
        // their order and get their new slot written back.
        if (holes == 0 || holes * 8 < list.size()) return;
        size_t w = 0;
        for (Component* c : list) {
            if (!c) continue;
            index(*c) = static_cast<int32_t>(w);
            list[w++] = c;
        }
        list.resize(w);
        holes = 0;
    };
    squeeze(live_, liveHoles_, [](Component& c) -> int32_t& { return c.liveIndex_; });
    for (int h = 0; h < Component::kHooks; ++h)
        squeeze(hooked_[h], hookHoles_[h],
                [h](Component& c) -> int32_t& { return c.hookIndex_[h]; });
}

void Engine::ProcessPendingStarts() {
    // A Start may enable more components; they land in the emptied queue and get their turn in the
    // next round.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            c->pendingStart_ = false;
            // A component disabled since it was queued is passed over; with pendingStart_ cleared,
            // Enable can queue it again.
            if (c->started_ || !c->live_) continue;
            // Set before the call, so a Start that throws is not tried again.
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

GameObject* Engine::CreateObject(const std::string& name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* go = owned.get();
    go->objectIndex_ = static_cast<int32_t>(objects_.size());
    objects_.push_back(std::move(owned));
    // During a build the object is held inactive, so Awake and OnEnable wait for EndBuild, when
    // the objects around it exist too.
    if (buildDepth_ > 0) {
        go->constructing_ = true;
        built_.push_back(go);
    }
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = !go->constructing_ && parent->gameObject()->activeInHierarchy_;
    } else {
        go->sceneId_ = activeSceneId_;
        AddRoot(*go);
        go->activeInHierarchy_ = !go->constructing_;
    }
    return go;
}

void Engine::EndBuild() {
    // Builds may nest; only the outermost end wakes the objects.
    if (--buildDepth_ > 0) return;
    std::vector<Ref<GameObject>> built;
    built.swap(built_);
    // All flags are cleared before the first activation, because SetHierarchyActive skips children
    // still under construction. Activating a parent then carries its children along, and the loop
    // below passes over them as already active.
    for (auto& ref : built)
        if (GameObject* go = ref.get()) go->constructing_ = false;
    for (auto& ref : built) {
        GameObject* go = ref.get();
        if (!go || go->activeInHierarchy_) continue;
        GameObject* parent = go->parentObject();
        bool parentActive = !parent || parent->activeInHierarchy_;
        if (go->activeSelf_ && parentActive) SetHierarchyActive(*go, true);
    }
}

void Engine::AddRoot(GameObject& go) {
    go.rootIndex_ = static_cast<int32_t>(roots_.size());
    roots_.push_back(&go);
}

void Engine::RemoveRoot(GameObject& go) {
    if (go.rootIndex_ < 0) return;
    // Keep root order (it is the scene's order), so shift instead of swap.
    roots_.erase(roots_.begin() + go.rootIndex_);
    for (size_t i = go.rootIndex_; i < roots_.size(); ++i)
        roots_[i]->rootIndex_ = static_cast<int32_t>(i);
    go.rootIndex_ = -1;
}

void Engine::Reparent(GameObject& go, Transform* newParent) {
    Transform* t = go.transform_;
    // Read before the links change, so a child that becomes a root stays in the scene it belonged
    // to.
    int scene = go.sceneId();
    if (t->parent_) {
        t->DetachFromParent();
    } else {
        RemoveRoot(go);
    }
    if (newParent) {
        t->parent_ = newParent;
        newParent->children_.push_back(t);
    } else {
        go.sceneId_ = scene;
        AddRoot(go);
    }
    t->MarkDirty();
    if (go.constructing_) return;
    bool parentActive = !newParent || newParent->gameObject()->activeInHierarchy_;
    bool shouldBeActive = go.activeSelf_ && parentActive;
    if (shouldBeActive != go.activeInHierarchy_) SetHierarchyActive(go, shouldBeActive);
}

void Engine::OnActiveSelfChanged(GameObject& go) {
    if (go.constructing_) return;
    GameObject* parent = go.parentObject();
    bool parentActive = !parent || parent->activeInHierarchy_;
    bool shouldBeActive = go.activeSelf_ && parentActive;
    if (shouldBeActive != go.activeInHierarchy_) SetHierarchyActive(go, shouldBeActive);
}

// Switches the object first, then its children that are active themselves. A callback may destroy
// the object or switch it back, so the Ref and the flag are checked after each one; on a mismatch
// this call stops, since the nested change has done its own pass.
void Engine::SetHierarchyActive(GameObject& go, bool active) {
    if (go.activeInHierarchy_ == active) return;
    go.activeInHierarchy_ = active;
    Ref<GameObject> self(&go);
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c == go.transform_) continue;
        if (active) {
            if (!c->awoken_) {
                c->awoken_ = true;
                Guarded(*c, "Awake", [&] { c->Awake(); });
                if (!self || !go.activeInHierarchy_) return;
            }
            if (c->enabled_ && !c->live_) Enable(*c);
        } else {
            // Done for disabled components too, since a sequence depends on its object being
            // active and not on enabled_.
            sequences_.StopAllOwnedBy(*c);
            if (c->live_) Disable(*c);
        }
        if (!self || go.activeInHierarchy_ != active) return;
    }
    // activating_ is a stack shared by nested calls: this call owns the slots from first to end,
    // and deeper calls append behind them and trim back. Working on a copy lets callbacks move
    // children; the parent_ test then skips those that have left.
    const size_t first = activating_.size();
    for (Transform* child : go.transform_->children_) activating_.emplace_back(child->gameObject());
    const size_t end = activating_.size();
    for (size_t i = first; i < end; ++i) {
        GameObject* child = activating_[i].get();
        if (!child || child->constructing_ || child->transform_->parent_ != go.transform_) continue;
        // If a child's callback has switched this object off meanwhile, the remaining children are
        // switched off instead of on.
        if (child->activeSelf_) SetHierarchyActive(*child, active && go.activeInHierarchy_);
    }
    activating_.resize(first);
}

void Engine::OnComponentAttached(Component& c) {
    GameObject& go = *c.gameObject_;
    // Here Awake is left to SetHierarchyActive, which runs it when the object becomes active.
    if (go.constructing_ || !go.activeInHierarchy_) return;
    c.awoken_ = true;
    Ref<Component> self(&c);
    Guarded(c, "Awake", [&] { c.Awake(); });
    if (self && c.enabled_ && go.activeInHierarchy_ && !c.live_) Enable(c);
}

void Engine::OnComponentEnabledChanged(Component& c) {
    GameObject& go = *c.gameObject_;
    // Before Awake the flag is merely stored; activation reads it later.
    if (go.constructing_ || !go.activeInHierarchy_ || !c.awoken_) return;
    if (c.enabled_ && !c.live_) Enable(c);
    if (!c.enabled_ && c.live_) Disable(c);
}

void Engine::Enable(Component& c) {
    // The component is live and listed before OnEnable runs, so a SetEnabled(false) inside that
    // hook can undo it all through Disable.
    c.live_ = true;
    c.liveIndex_ = static_cast<int32_t>(live_.size());
    live_.push_back(&c);
    for (int h = 0; h < Component::kHooks; ++h) {
        if (c.unusedHooks_ & (1 << h)) continue;
        c.hookIndex_[h] = static_cast<int32_t>(hooked_[h].size());
        hooked_[h].push_back(&c);
    }
    // pendingStart_ keeps a component that is switched off and on again before its Start from
    // being queued twice.
    if (!c.started_ && !c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStart_.push_back(&c);
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Engine::Disable(Component& c) {
    c.live_ = false;
    if (c.liveIndex_ >= 0) {
        // A hole instead of an erase: a pass may be walking the list, and the other components'
        // stored indexes must stay right.
        live_[c.liveIndex_] = nullptr;
        ++liveHoles_;
        c.liveIndex_ = -1;
    }
    for (int h = 0; h < Component::kHooks; ++h) {
        if (c.hookIndex_[h] < 0) continue;
        hooked_[h][c.hookIndex_[h]] = nullptr;
        ++hookHoles_[h];
        c.hookIndex_[h] = -1;
    }
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    CompactLive();
}

void Engine::Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyQueued_) return;
        // The engine uses transform_ without a null check, so a Transform lasts as long as its
        // object.
        if (c == c->gameObject()->transform()) {
            Debug::LogError("Destroy: a Transform cannot be removed from " + c->name());
            return;
        }
        c->destroyQueued_ = true;
    }
    destroyQueue_.push_back(object);
}

void Engine::FlushDestroys() {
    // OnDestroy may queue more, so this repeats until nothing is left. A Ref is null when an
    // earlier entry took its target along, as with a child queued after its parent.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyNow(*c);
        }
    }
}

void Engine::DestroyNow(Component& c) {
    GameObject& go = *c.gameObject_;
    sequences_.StopAllOwnedBy(c);
    if (c.live_) Disable(c);
    if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    // Repeated because OnDisable or OnDestroy may have started a sequence, which must not outlast
    // its owner.
    sequences_.StopAllOwnedBy(c);
    go.RemoveComponent(&c);
}

void Engine::DestroyNow(GameObject& go) {
    Ref<GameObject> self(&go);
    if (go.activeInHierarchy_) SetHierarchyActive(go, false);
    if (!self) return;
    // OnDestroy for the whole subtree, children first.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&go};
    // Parents are collected before their children, so the reverse walk is children first. For A
    // with children B and C, and D under C, the list is A, C, D, B and the callbacks run B, D, C,
    // A.
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (Transform* child : o->transform_->children_) stack.push_back(child->gameObject());
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            sequences_.StopAllOwnedBy(*c);
            // Pairs with Awake: a component that was never awoken gets no OnDestroy.
            if (c->awoken_ && c != o->transform_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            sequences_.StopAllOwnedBy(*c);
        }
    }
    if (!self) return;
    if (go.transform_->parent_)
        go.transform_->DetachFromParent();
    else
        RemoveRoot(go);
    // Children are owned by the object list too: release them deepest first.
    for (GameObject* o : subtree) o->transform_->children_.clear();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) ForgetObject(**it);
}

void Engine::ForgetObject(GameObject& go) {
    int32_t i = go.objectIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    // The last object fills the gap, so removal takes constant time but objects_ keeps no order.
    // With 5 objects and i = 1, the one at 4 moves to 1. The removed object dies when owned leaves
    // scope, after the list is whole again.
    if (static_cast<size_t>(i) != objects_.size() - 1) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->objectIndex_ = i;
    }
    objects_.pop_back();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root, so the whole tree stays: SwapScene spares roots whose scene id is
    // 0.
    GameObject* root = object.transform_->root()->gameObject();
    root->sceneId_ = 0;
}

std::shared_ptr<SceneLoad> Engine::RequestScene(const std::string& name) {
    // Shared by queue and caller, so the caller can keep the handle after SwapScene has dropped
    // the queue's copy.
    auto load = std::make_shared<SceneLoad>(name);
    sceneQueue_.push_back(load);
    return load;
}

void Engine::SwapScene() {
    std::shared_ptr<SceneLoad> load = sceneQueue_.front();
    sceneQueue_.pop_front();
    const SceneManager::Builder* builder = SceneManager::Find(load->sceneName());
    // Looked up before the teardown, so an unknown name leaves the current scene standing.
    if (!builder) {
        Debug::LogError("LoadScene: no scene named " + load->sceneName());
        load->failed_ = true;
        load->done_ = true;
        return;
    }
    // Collected first, because DestroyNow edits roots_ and an OnDestroy may remove further roots.
    std::vector<Ref<GameObject>> old;
    for (GameObject* root : roots_)
        if (root->sceneId_ != 0) old.push_back(root);
    for (auto& ref : old)
        if (GameObject* go = ref.get()) DestroyNow(*go);
    // Clears what the old scene's callbacks queued before the new scene is built.
    FlushDestroys();
    // Changed before the build, because CreateObject stamps new roots with this id.
    activeSceneId_ = nextSceneId_++;
    activeSceneName_ = load->sceneName();
    BeginBuild();
    try {
        (*builder)();
    } catch (const std::exception& e) {
        Debug::LogError("scene " + load->sceneName() + " failed to build: " + e.what());
    }
    // Comes before EndBuild, so systems see the new objects before their Awake runs.
    for (auto& s : systems_) s->OnSceneBuilt(activeSceneName_);
    EndBuild();
    load->done_ = true;
}

void Destroy(Object* object) {
    Engine::Current().Destroy(object);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().DontDestroyOnLoad(*object);
}
