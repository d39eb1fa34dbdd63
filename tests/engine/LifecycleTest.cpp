/*
 * Checks when the engine calls its components: while a scene is built, over the frames, on
 * re-parenting, on destruction, on scene changes and when the app is left. Probe components append
 * their tag and the name of the callback to the shared list gCalls, and the tests compare that
 * list with the exact order they expect. A test usually registers a scene builder, loads the scene
 * and steps frames by hand through HeadlessApp. It clears gCalls between stages, so that each
 * comparison covers one stage only. Counter does the same for routines with a plain number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"

using namespace engine;

namespace {

// Shared by all probes, so that calls on different objects end up in one sequence. SetUp empties
// it, because it would otherwise carry the calls of one test into the next.
std::vector<std::string> gCalls;

// Records each callback as "tag.Name". The public fields make it act from inside a callback, which
// is how the tests change the tree while the engine is walking it.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : m_Tag(std::move(tag)) {}
    GameObject* spawnOnUpdate = nullptr;
    bool destroySelfOnUpdate = false;
    bool startRoutineOnUpdate = false;

    // Two steps a frame apart.
    Routine TwoSteps() {
        gCalls.push_back(m_Tag + ".step1");
        co_await NextFrame();
        gCalls.push_back(m_Tag + ".step2");
    }

protected:
    void Awake() override { gCalls.push_back(m_Tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(m_Tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(m_Tag + ".Start"); }
    void Update() override {
        // Recorded before the actions below, so what they set off follows it in the list, as in
        // "a.Update", "spawned.Awake".
        gCalls.push_back(m_Tag + ".Update");
        if (destroySelfOnUpdate) {
            // Asked for twice on purpose: the object must still be torn down once. Destroy only
            // marks it, so the rest of Update can go on using the component.
            gameObject().Destroy();
            gameObject().Destroy();
        }
        if (startRoutineOnUpdate) {
            // Cleared first, so that one request starts one routine and the following updates do
            // not add more.
            startRoutineOnUpdate = false;
            StartRoutine(TwoSteps());
        }
        if (spawnOnUpdate) {
            GameObject::Create("spawned", spawnOnUpdate)->AddComponent<Probe>("spawned");
            // Without this reset each later update would create another object.
            spawnOnUpdate = nullptr;
        }
    }
    void OnDisable() override { gCalls.push_back(m_Tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(m_Tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        // Recorded before the deactivation, so "c.Left" stands ahead of the "d.OnDisable" it
        // causes.
        gCalls.push_back(m_Tag + (paused ? ".Left" : ".Back"));
        if (paused && deactivateOnLeave)
            deactivateOnLeave->SetActive(false);
    }

public:
    GameObject* deactivateOnLeave = nullptr;

private:
    std::string m_Tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    // Declared before app, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the services outlive the app.
    HeadlessServices services;
    HeadlessApp app{services};
};

TEST_F(LifecycleTest, SceneBuildWakesAfterWiringAndStartsBeforeFirstUpdate) {
    Probe* seenInAwake = nullptr;
    app.engine().RegisterScene("s", [&](GameObject& root) {
        auto* a = GameObject::Create("a", &root);
        auto* pa = a->AddComponent<Probe>("a");
        auto* b = GameObject::Create("b", a);
        b->AddComponent<Probe>("b");
        auto* hidden = GameObject::Create("hidden", &root);
        // Made inactive during the build, so the load leaves its probe without Awake until the
        // object is activated further down.
        hidden->SetActive(false);
        hidden->AddComponent<Probe>("hidden");
        seenInAwake = pa;
        EXPECT_TRUE(gCalls.empty()) << "nothing wakes while the scene is being built";
    });
    ASSERT_TRUE(app.engine().LoadSceneNow("s"));
    // A parent comes before its child, and a component gets both Awake and OnEnable before the
    // next one wakes.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    gCalls.clear();
    app.Frame();
    // Start goes round the whole tree before the first Update, so b has started by the time a
    // updates.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
    gCalls.clear();
    FindObject("a");  // found among active objects
    EXPECT_EQ(FindObject("hidden"), nullptr);
    // FindObject passes over inactive objects, so the way to this one is through the root.
    // Activation wakes it at once, outside any frame; its Start is not in the list, as that waits
    // for a frame.
    app.engine().sceneRoot().Find("hidden")->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
    ASSERT_NE(seenInAwake, nullptr);
}

TEST_F(LifecycleTest, ObjectAddedDuringUpdateRunsNextFrameAndDoubleDestroyIsOnce) {
    app.engine().RegisterScene("s", [&](GameObject& root) {
        auto* a = GameObject::Create("a", &root);
        // The new object becomes a child of the one being updated, so it is added to a part of the
        // tree that the update pass is in the middle of.
        a->AddComponent<Probe>("a")->spawnOnUpdate = a;
        GameObject::Create("doomed", &root)->AddComponent<Probe>("doomed")->destroySelfOnUpdate = true;
    });
    app.engine().LoadSceneNow("s");
    gCalls.clear();
    app.Frame();
    // The spawned object wakes inside a.Update but neither starts nor updates in this frame. The
    // doomed one still finishes its update and is torn down only after the updates.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "doomed.Start", "a.Update", "spawned.Awake",
                                                "spawned.OnEnable", "doomed.Update", "doomed.OnDisable",
                                                "doomed.OnDestroy"}));
    gCalls.clear();
    app.Frame();
    // The newcomer starts before any update of this frame, then updates after its parent, as the
    // tree order asks.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawned.Start", "a.Update", "spawned.Update"}));
    EXPECT_EQ(app.engine().sceneRoot().Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, ReparentAfterStartDoesNotStartAgain) {
    app.engine().RegisterScene("s", [&](GameObject& root) {
        GameObject::Create("a", &root)->AddComponent<Probe>("a");
        GameObject::Create("b", &root);
    });
    app.engine().LoadSceneNow("s");
    app.Frame();
    gCalls.clear();
    GameObject* a = app.engine().sceneRoot().Find("a");
    a->SetParent(app.engine().sceneRoot().Find("b"));
    app.Frame();
    // Both parents are active, so the move causes no OnDisable or OnEnable either.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update"}));
    EXPECT_EQ(a->Path(), "b/a");
}

class Counter : public Component {
public:
    int steps = 0;
    // Counts first and waits afterwards, so the first step falls in StartRoutine and the second
    // only when the wait is over. It never ends by itself.
    Routine Count(float wait) {
        for (;;) {
            ++steps;
            co_await WaitSeconds(wait);
        }
    }
    Routine TwoFrames() {
        ++steps;
        co_await NextFrame();
        ++steps;
    }
};

TEST_F(LifecycleTest, RoutinesRunFirstStepAtOnceAndStopOnDeactivation) {
    GameObject* host = nullptr;
    Counter* counter = nullptr;
    app.engine().RegisterScene("s", [&](GameObject& root) {
        host = GameObject::Create("host", &root);
        counter = host->AddComponent<Counter>();
    });
    app.engine().LoadSceneNow("s");
    counter->StartRoutine(counter->Count(0.4f));
    EXPECT_EQ(counter->steps, 1);
    // 24 frames of 16 ms make 0.384 s, just short of the 0.4 s wait.
    app.RunFrames(24);
    EXPECT_EQ(counter->steps, 1);
    app.Frame();  // 25 x 16 ms = 0.4 s
    EXPECT_EQ(counter->steps, 2);
    host->SetActive(false);
    // Deactivating the object removes its routines at once, without a frame in between.
    EXPECT_EQ(counter->RunningRoutineCount(), 0u);
    host->SetActive(true);
    // 100 frames are 1.6 s, four times the wait, so a routine that had survived would have counted
    // again.
    app.RunFrames(100);
    EXPECT_EQ(counter->steps, 2) << "a stopped routine never resumes";

    counter->steps = 0;
    RoutineId id = counter->StartRoutine(counter->TwoFrames());
    EXPECT_NE(id, 0u);
    EXPECT_EQ(counter->steps, 1);
    app.Frame();
    EXPECT_EQ(counter->steps, 2);
    // A routine that runs to its end leaves the count without being stopped.
    EXPECT_EQ(counter->RunningRoutineCount(), 0u);
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndPersistentObjectsSurvive) {
    app.engine().RegisterScene("one", [&](GameObject& root) {
        auto* keeper = GameObject::Create("keeper", &root);
        keeper->AddComponent<Probe>("keeper");
        // Called while the scene is still being built: the object starts out under the scene root
        // and must be kept all the same.
        DontDestroyOnLoad(keeper);
        GameObject::Create("local", &root)->AddComponent<Probe>("local");
    });
    app.engine().RegisterScene("two", [&](GameObject& root) { GameObject::Create("other", &root); });
    app.engine().LoadSceneNow("one");
    app.Frame();
    gCalls.clear();
    // Only a request, unlike LoadSceneNow above, which replaces the scene inside the call. The old
    // objects can still be found until the next frame has run.
    LoadScene("two");
    EXPECT_NE(FindObject("local"), nullptr) << "the load waits for the end of the frame";
    app.Frame();
    EXPECT_EQ(FindObject("local"), nullptr);
    EXPECT_NE(FindObject("keeper"), nullptr);
    EXPECT_NE(FindObject("other"), nullptr);
    EXPECT_EQ(app.engine().activeSceneName(), "two");
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "local.OnDestroy"), gCalls.end());
    // The probe left is the keeper's: the local one went with its scene.
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
}

// Destroys another object from its own teardown, as a dropdown closes its pop-up list.
class DestroysOnTeardown : public Component {
public:
    GameObject* other = nullptr;

protected:
    // Destroys from both callbacks, so the request can arrive at either stage of the teardown, and
    // a second time for an object that is already marked.
    void OnDisable() override {
        if (other)
            other->Destroy();
    }
    void OnDestroy() override {
        if (other)
            other->Destroy();
    }
};

TEST_F(LifecycleTest, DestroyingFromTeardownAndParentWithChildInOneFrameIsSafe) {
    app.engine().RegisterScene("one", [&](GameObject& root) {
        auto* popup = GameObject::Create("popup", &root);
        GameObject::Create("owner", &root)->AddComponent<DestroysOnTeardown>()->other = popup;
    });
    app.engine().RegisterScene("two", [&](GameObject&) {});
    app.engine().LoadSceneNow("one");
    app.Frame();
    // The scene goes while its objects destroy each other from OnDisable and OnDestroy.
    LoadScene("two");
    app.Frame();
    // A further frame, so that destroys asked for during the teardown are also dealt with after
    // the scene has been replaced.
    app.Frame();
    EXPECT_EQ(FindObject("popup"), nullptr);
    // Between frames too: a destroy pending when the scene is replaced at once.
    app.engine().LoadSceneNow("one");
    FindObject("popup")->Destroy();
    // The popup is marked but no frame has run yet. The load removes its whole scene, and the next
    // frame must not act on the old request.
    app.engine().LoadSceneNow("two");
    app.Frame();

    // A child destroyed before its parent in the same frame goes with the parent, once.
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>("child");
    gCalls.clear();
    // The child is marked first, so both are pending when the frame deals with them. Its teardown
    // must not run once for its own request and again for the parent's.
    child->Destroy();
    parent->Destroy();
    app.Frame();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(FindObject("parent"), nullptr);
}

TEST_F(LifecycleTest, AppLeavingAndComingBackReachesActiveComponentsOnceInTreeOrder) {
    app.engine().RegisterScene("s", [&](GameObject& root) {
        auto* a = GameObject::Create("a", &root);
        a->AddComponent<Probe>("a");
        // Here the component is disabled while its object stays active; it must miss the notice
        // just as the one on the inactive object does.
        GameObject::Create("b", a)->AddComponent<Probe>("b")->SetEnabled(false);
        auto* hidden = GameObject::Create("hidden", &root);
        hidden->SetActive(false);
        hidden->AddComponent<Probe>("hidden");
        auto* c = GameObject::Create("c", &root)->AddComponent<Probe>("c");
        auto* d = GameObject::Create("d", &root);
        d->AddComponent<Probe>("d");
        // d comes after c in the tree, so c's handler switches it off before its own turn.
        c->deactivateOnLeave = d;
    });
    ASSERT_TRUE(app.engine().LoadSceneNow("s"));
    auto* kept = GameObject::Create("kept");
    kept->AddComponent<Probe>("kept");
    DontDestroyOnLoad(kept);
    app.Frame();
    gCalls.clear();

    app.engine().SetApplicationPaused(true);
    // Scene objects first, then persistent ones; what a handler deactivates hears nothing.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Left", "c.Left", "d.OnDisable", "kept.Left"}));
    EXPECT_TRUE(app.engine().applicationPaused());
    EXPECT_TRUE(services.audio.suspended);
    // The sound is dropped, not held back for later: nothing is recorded as played.
    services.audio.PlayOneShot("sounds/word_valid", 1.0f);
    EXPECT_TRUE(services.audio.played.empty()) << "no sound while the app is away";

    gCalls.clear();
    app.engine().SetApplicationPaused(true);
    EXPECT_TRUE(gCalls.empty()) << "leaving twice is leaving once";

    app.engine().SetApplicationPaused(false);
    // d is missing because it is still inactive: coming back does not undo what a handler did on
    // leaving.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Back", "c.Back", "kept.Back"}));
    EXPECT_FALSE(services.audio.suspended);
}

// Rules whose breaking would pass unnoticed elsewhere: each case builds a scene, runs a frame, acts between
// frames, then runs two more; "|" marks the start of each of those frames in the calls.
TEST_F(LifecycleTest, RulesTheSceneTreeKeepsAcrossTheFrame) {
    // build is the scene builder, act runs between frames on the loaded root, and calls is the
    // full list expected from act onwards.
    struct Case {
        const char* name;
        std::function<void(GameObject& root)> build;
        std::function<void(GameObject& root)> act;
        std::vector<std::string> calls;
    };
    // The path starts below the root, as in "p/c". It must name an existing object, because the
    // result of Find is used without a check.
    auto probe = [](GameObject& root, const char* path) { return root.Find(path)->GetComponent<Probe>(); };
    const Case cases[] = {
        {"a routine started during an update resumes on the next frame, not in the same one",
         [](GameObject& root) { GameObject::Create("a", &root)->AddComponent<Probe>("a"); },
         [&](GameObject& root) { probe(root, "a")->startRoutineOnUpdate = true; },
         {"|", "a.Update", "a.step1", "|", "a.Update", "a.step2"}},
        {"a routine started between frames runs its first step at once and the next one a frame later",
         [](GameObject& root) { GameObject::Create("a", &root)->AddComponent<Probe>("a"); },
         [&](GameObject& root) { probe(root, "a")->StartRoutine(probe(root, "a")->TwoSteps()); },
         {"a.step1", "|", "a.Update", "a.step2", "|", "a.Update"}},
        {"re-parenting under an inactive parent disables the child",
         [](GameObject& root) {
             GameObject::Create("a", &root)->AddComponent<Probe>("a");
             GameObject::Create("hidden", &root)->SetActive(false);
         },
         [](GameObject& root) { root.Find("a")->SetParent(root.Find("hidden")); },
         {"a.OnDisable", "|", "|"}},
        {"re-parenting out of an inactive parent wakes and enables the child",
         [](GameObject& root) {
             GameObject* hidden = GameObject::Create("hidden", &root);
             // The child created below has therefore not been woken by the load, which is why
             // moving it out gives "a.Awake" as well as "a.OnEnable".
             hidden->SetActive(false);
             GameObject::Create("a", hidden)->AddComponent<Probe>("a");
             GameObject::Create("shown", &root);
         },
         [](GameObject& root) { root.Find("hidden/a")->SetParent(root.Find("shown")); },
         {"a.Awake", "a.OnEnable", "|", "a.Start", "a.Update", "|", "a.Update"}},
        // Without the guard that skips an object whose ancestor is already pending, the child would be
        // looked at after its parent's tree was freed (caught by the asan preset).
        {"a parent and then its child destroyed in one frame go once, with the parent",
         [](GameObject& root) {
             GameObject::Create("p", &root)->AddComponent<Probe>("p");
             GameObject::Create("c", root.Find("p"))->AddComponent<Probe>("c");
         },
         [](GameObject& root) {
             // Looked up before either object is marked, so the case does not depend on whether
             // Find still returns one that is pending.
             GameObject* child = root.Find("p/c");
             root.Find("p")->Destroy();
             child->Destroy();
         },
         {"|", "p.Update", "c.Update", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy", "|"}},
        {"a child and then its parent destroyed in one frame go once, with the parent",
         [](GameObject& root) {
             GameObject::Create("p", &root)->AddComponent<Probe>("p");
             GameObject::Create("c", root.Find("p"))->AddComponent<Probe>("c");
         },
         [](GameObject& root) {
             // The reverse order of the case above, with the same expected calls: which request
             // came first must not show.
             root.Find("p/c")->Destroy();
             root.Find("p")->Destroy();
         },
         {"|", "p.Update", "c.Update", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy", "|"}},
    };
    for (const Case& c : cases) {
        // Registered under the same name for each case, so the load below builds the scene of this
        // case in place of the previous one.
        app.engine().RegisterScene("s", c.build);
        app.engine().LoadSceneNow("s");
        app.Frame();
        // Drops the calls of the load and of the first frame, and the teardown of the previous
        // case with them. Start appears in an expected list only when act itself wakes an object.
        gCalls.clear();
        c.act(app.engine().sceneRoot());
        for (int frame = 0; frame < 2; ++frame) {
            // What stands before the first "|" was called by act directly. In the re-parenting
            // case "a.OnDisable" comes there, with both frames empty after it.
            gCalls.push_back("|");
            app.Frame();
        }
        EXPECT_EQ(gCalls, c.calls) << c.name;
    }
}

}  // namespace
