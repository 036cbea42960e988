/*
 * Exercises the shared base classes of popups and forms against a fake screen manager. The fake
 * writes each request to hide the form or block input into a list of strings, which the tests
 * compare with the expected calls. Screens builds a fresh world with that fake, a loading cover
 * and a reset GUIManager::formLast. The two bases treat OnClosed differently: a popup keeps a
 * callback set before Show, while a form drops it, so for forms it must be set afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/TweenAlpha.h"
#include "screens/FormBase.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "screens/ScreenHost.h"

namespace {
// Records what the bases ask of the screen manager.
class FakeHost : public ScreenHost {
  public:
    std::vector<std::string> calls;
    Ref<TweenAlpha> cover;
    bool gamePlay = false;

    void HideForm(bool isHide, bool includeGold) override {
        // Encodes both flags in one word: HideForm(true, true) is recorded as "hide+gold" and
        // HideForm(false, false) as "show".
        calls.push_back(std::string(isHide ? "hide" : "show") + (includeGold ? "+gold" : ""));
    }
    void BlockInput(float second) override {
        // The cast drops fractions, so a block of 1 second is recorded as "block 1".
        calls.push_back("block " + std::to_string(int(second)));
    }
    TweenAlpha* fakeLoadingCover() const override { return cover.get(); }
    bool hasFormGamePlay() const override { return gamePlay; }
};

struct Screens : TestWorld {
    FakeHost* host;
    TweenAlpha* cover;
    Screens() {
        GameObject* manager = GameObject::Create("GUIManager");
        host = manager->AddComponent<FakeHost>();
        cover = GameObject::Create("FakeLoading")->AddComponent<TweenAlpha>();
        // Runs from covered to clear, so factor 0 is the fully covered end.
        cover->from = 1;
        cover->to = 0;
        host->cover = cover;
        GUIManager::formLast = FormUI::None;
    }
    // formLast is static and outlives the world, so it is reset here as well as in the constructor
    // to keep one test's form out of the next.
    ~Screens() { GUIManager::formLast = FormUI::None; }

    template <class T>
    T* Make(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        // Made inactive first, so that an active object after Show proves Show switched it on.
        o->SetActive(false);
        return o->AddComponent<T>();
    }
};
}  // namespace

TEST(PopupBase, SlidesTheFormByItsFlags) {
    struct Case {
        bool hireUIForm, viewGold;
        // The calls expected from Show, Close(true) and Close(false). isHireUIForm suppresses them
        // all; otherwise isViewGold decides whether the gold display moves along with the form.
        std::vector<std::string> onShow, onCloseShowing, onCloseHidden;
    } cases[] = {
        {false, false, {"hide+gold"}, {"show+gold"}, {}},
        {false, true, {"hide"}, {"show"}, {}},
        {true, false, {}, {}, {}},
        {true, true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hire " << c.hireUIForm << " viewGold " << c.viewGold);
        Screens s;
        auto* popup = s.Make<PopupBase>("Popup");
        popup->isHireUIForm = c.hireUIForm;
        popup->isViewGold = c.viewGold;
        popup->Show();
        EXPECT_TRUE(popup->isOpened);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(s.host->calls, c.onShow);
        s.host->calls.clear();
        popup->Close(true);
        EXPECT_FALSE(popup->isOpened);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_EQ(s.host->calls, c.onCloseShowing);
        s.host->calls.clear();
        // Close(false) is tried on a second opening, and the calls from this Show are dropped
        // first so that only the close is compared.
        popup->Show();
        s.host->calls.clear();
        popup->Close(false);
        EXPECT_EQ(s.host->calls, c.onCloseHidden) << "Close(false) leaves the form hidden";
    }
}

TEST(PopupBase, OnClosedRunsOncePerOpening) {
    Screens s;
    auto* popup = s.Make<PopupBase>("Popup");
    int runs = 0;
    popup->OnClosed = [&] { ++runs; };
    popup->Show();
    EXPECT_TRUE(popup->OnClosed) << "Show keeps the opener's callback";
    popup->Close(true);
    popup->Close(true);
    EXPECT_EQ(runs, 1);

    // A callback that installs the next opening's callback: it must not be
    // destroyed while it runs, and the new one must survive.
    int second = 0;
    popup->OnClosed = [&] { popup->OnClosed = [&] { ++second; }; };
    popup->Show();
    popup->Close(true);
    // Holds only if Close takes the callback out before running it. Clearing the field afterwards
    // would wipe the callback that was just installed.
    ASSERT_TRUE(popup->OnClosed);
    popup->Show();
    popup->Close(true);
    EXPECT_EQ(second, 1);
}

TEST(PopupBase, TwoOpenPopupsShareTheSlide) {
    Screens s;
    auto* lower = s.Make<PopupBase>("Lower");
    auto* upper = s.Make<PopupBase>("Upper");
    lower->Show();
    upper->Show();
    // Drops the calls from both openings, leaving only what closing the upper popup asks for.
    s.host->calls.clear();
    upper->Close(true);
    EXPECT_EQ(s.host->calls, std::vector<std::string>{"show+gold"})
        << "no count of open popups: the form comes back while the lower one is open";
    EXPECT_TRUE(lower->isOpened);
}

TEST(PopupBase, ShowSetsTheOpenTrigger) {
    Screens s;
    auto* popup = s.Make<PopupBase>("Popup");
    popup->animator = popup->gameObject()->AddComponent<Animator>();
    popup->Show();
    EXPECT_TRUE(popup->animator->IsTriggerSet(Animator::StringToHash("Open")));
}

TEST(PopupBase, WorksWithoutAScreenManager) {
    // A plain TestWorld has no screen manager object, so both Show and Close must cope with
    // finding none.
    TestWorld world;
    GameObject* o = GameObject::Create("Popup");
    auto* popup = o->AddComponent<PopupBase>();
    popup->Show();
    popup->Close(true);
    EXPECT_FALSE(o->activeSelf());
}

TEST(FormBase, ShowFadesTheCoverAndBlocksInput) {
    struct Case {
        FormUI form;
        bool sceneHasGamePlay;
        FormUI last;
        // The cover plays unless both the new form and the last one are arenas.
        bool coverPlays;
        // In these rows input is blocked when the scene has a game play form or the form is the
        // tutorial; the city has neither.
        bool blocks;
    } cases[] = {
        {FormUI::FormGamePlay_0, true, FormUI::FormMainMenu, true, true},
        {FormUI::FormGamePlay_1, true, FormUI::FormGamePlay_2, false, true},  // arena to arena
        {FormUI::FormTutorial, false, FormUI::FormGamePlay_0, true, true},
        {FormUI::FormZombieCity, false, FormUI::FormGamePlay_0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << int(c.form) << " last " << int(c.last));
        Screens s;
        s.host->gamePlay = c.sceneHasGamePlay;
        // Must follow the construction of Screens, which sets formLast back to None.
        GUIManager::formLast = c.last;
        auto* form = s.Make<FormBase>("Form");
        form->idForm = c.form;
        // An empty lambda still makes the callback non-empty, so the check after Show can tell
        // that it was cleared.
        form->OnClosed = [] {};
        // Puts the cover at its clear end. Factor 0 while playing can then only mean that Show
        // restarted the fade.
        s.cover->Sample(1);
        form->Show();
        EXPECT_TRUE(form->isOpened);
        EXPECT_TRUE(form->gameObject()->activeSelf());
        EXPECT_FALSE(form->OnClosed) << "Show clears the callback";
        EXPECT_EQ(s.cover->isPlaying() && s.cover->tweenFactor() == 0, c.coverPlays);
        EXPECT_EQ(s.host->calls,
                  c.blocks ? std::vector<std::string>{"block 1"} : std::vector<std::string>{});
    }
}

TEST(FormBase, CloseRunsOnClosedOnce) {
    Screens s;
    auto* form = s.Make<FormBase>("Form");
    form->Show();
    int runs = 0;
    form->OnClosed = [&] { ++runs; };
    form->Close();
    form->Close();
    EXPECT_FALSE(form->isOpened);
    EXPECT_EQ(runs, 1);
}
