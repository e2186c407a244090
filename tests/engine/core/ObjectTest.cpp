/*
 * Builds small object trees whose components write each engine call into a shared trace, then
 * compares that trace with the exact order expected. Taken() empties the trace as it returns it,
 * so an expectation covers just the calls since the one before. Step and Wait from the fixture run
 * the frames in which starts, updates, routines and scene loads happen.
 */
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes down every call it gets.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace_(&trace) {}

    std::function<void(Probe&)> onAwake;
    // A copy of the tree redirects this to its own object if it points inside the tree, and keeps
    // it otherwise.
    Handle<Object> target;
    Event<> pressed;

private:
    void Awake() override {
        Note("awake");
        SetUpdating(true);
        // Runs after the note, so that what the hook causes comes later in the trace than "awake".
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The name is read at each call. A copy has the name of its source, so the trace cannot tell
    // the two apart.
    void Note(const std::string& call) { trace_->push_back(GetObject().name + "." + call); }

    // A copied probe points to the same trace as its source.
    Trace* trace_;
};

// The routine keeps a reference across the frame, so the trace has to outlive it.
Routine NoteAfterAFrame(Trace& trace) {
    co_await NextFrame();
    trace.emplace_back("routine");
}

class ObjectTest : public EngineFixture {
protected:
    Trace Taken() { return std::exchange(trace, {}); }

    Trace trace;
    Object& root = engine.Root();
};

TEST_F(ObjectTest, ATreeIsBuiltWholeThenWakesStartsUpdatesAndEnds) {
    Object& parent = root.AddChild("a", [&](Object& object) {
        // Waking waits until the builder has returned: this hook finds "b", although "b" is added
        // after the probe.
        object.AddComponent<Probe>(trace).onAwake = [](Probe& self) { EXPECT_TRUE(self.GetObject().Find("b")); };
        object.AddChild("b").AddComponent<Probe>(trace);
    });
    // Each object is woken and enabled before the next, and focus is told once the whole tree is
    // awake.
    EXPECT_THAT(Taken(), ElementsAre("a.awake", "a.enable", "b.awake", "b.enable", "a.focus", "b.focus"));
    parent.Require<Probe>().StartRoutine(NoteAfterAFrame(trace));
    Step();
    // The routine was begun before the first frame, and resumes between the starts and the
    // updates.
    EXPECT_THAT(Taken(), ElementsAre("a.start", "b.start", "routine", "a.update", "b.update"));
    parent.Destroy();
    Step();
    // Both objects are disabled before either is destroyed, the parent first.
    EXPECT_THAT(Taken(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(ObjectTest, AHiddenObjectWakesWhenFirstShownAndStartsOnce) {
    // Without focus, waking brings no "focus" call, so the trace holds the life cycle alone.
    engine.SetFocus(false);
    Object& object = root.AddChild("a");
    object.SetActive(false);
    object.AddComponent<Probe>(trace);
    Step();
    engine.Quit();
    EXPECT_THAT(Taken(), IsEmpty());

    // Shown and hidden again before a frame runs, the object has woken but not started. Its start
    // waits for the next showing, and it does not wake twice.
    object.SetActive(true);
    object.SetActive(false);
    Step();
    object.SetActive(true);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a.awake", "a.enable", "a.disable", "a.enable", "a.start", "a.update"));
}

TEST_F(ObjectTest, ApplicationEventsReachEveryLiveComponentOnce) {
    root.AddChild("shown").AddComponent<Probe>(trace);
    Object& hidden = root.AddChild("hidden");
    hidden.AddComponent<Probe>(trace);
    hidden.SetActive(false);
    // Hidden before it got its probe, this one has never woken and hears nothing. The object above
    // woke first and was hidden afterwards, so it still hears application events.
    Object& asleep = root.AddChild("asleep");
    asleep.SetActive(false);
    asleep.AddComponent<Probe>(trace);
    Taken();

    engine.SetFocus(false);
    engine.SetPaused(true);
    // The state does not change, so there is no second "pause".
    engine.SetPaused(true);
    engine.Quit();
    EXPECT_THAT(Taken(),
                ElementsAre("shown.blur", "hidden.blur", "shown.pause", "hidden.pause", "shown.quit", "hidden.quit"));
}

TEST_F(ObjectTest, AnObjectMovedUnderADestroyedOneEndsWithIt) {
    Object& gone = root.AddChild("gone");
    gone.Destroy();
    Object& moved = root.AddChild("moved");
    moved.AddComponent<Probe>(trace);
    Taken();

    // The move itself ends the object, with no frame in between.
    moved.SetParent(gone);
    EXPECT_THAT(Taken(), ElementsAre("moved.disable", "moved.destroy"));
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(ObjectTest, AnObjectDestroyedInItsOwnWakeGoesNoFurther) {
    root.AddChild("a", [&](Object& object) {
        object.AddComponent<Probe>(trace).onAwake = [](Probe& self) { self.GetObject().Destroy(); };
        object.AddChild("b").AddComponent<Probe>(trace);
    });
    Step();
    // Never enabled, "a" is not disabled either, and "b", which never woke, is not told of its
    // end.
    EXPECT_THAT(Taken(), ElementsAre("a.awake", "a.destroy"));
}

TEST_F(ObjectTest, DestroyedObjectsVanishAtOnceWithoutUpsettingAWalk) {
    for (const char* name : {"a", "b", "c", "d"}) root.AddChild(name);
    const Handle<Object> third = root.Find("c");

    // At "a" the walk destroys both "c", which lies ahead, and "a" itself. It then goes on to "b",
    // passes over "c" and leaves "d" alone.
    for (Object& child : root.Children()) {
        trace.push_back(child.name);
        if (child.name == "a") third->Destroy();
        if (child.name != "d") child.Destroy();
    }
    EXPECT_THAT(trace, ElementsAre("a", "b", "d"));
    // The handle turns false without a frame having run, and using it throws instead of reaching a
    // dead object.
    EXPECT_FALSE(third);
    EXPECT_THROW(third->Destroy(), std::logic_error);
    EXPECT_EQ(root.Find("a"), nullptr);
    EXPECT_EQ(root.ChildCount(), 1);

    root.ChildAt(0).DestroyAfter(0.5);
    // Half a second is 30 frames at 60 a second: the object outlasts 29 and goes with the next.
    Step(29);
    EXPECT_EQ(root.ChildCount(), 1);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(ObjectTest, FindChildPrefersADirectChildThenGoesDepthFirst) {
    Object& deep = root.AddChild("first").AddChild("inner").AddChild("Name");
    Object& shallow = root.AddChild("second").AddChild("Name");
    deep.SetActive(false);
    // All of "first" is searched before "second", so the deeper object wins over the shallower
    // one, even though it is inactive. FindActive passes over it.
    EXPECT_EQ(root.FindChild("Name"), &deep);
    // The path may begin below the root's direct children.
    EXPECT_EQ(root.FindChild("inner/Name"), &deep);
    EXPECT_EQ(engine.FindActive("Name"), &shallow);

    // Added last, it still wins, as direct children are looked at before any deeper ones.
    Object& direct = root.AddChild("Name");
    EXPECT_EQ(root.FindChild("Name"), &direct);
    EXPECT_THROW(root.Child("Nobody"), std::runtime_error);
}

TEST_F(ObjectTest, ACopyPointsIntoItselfAndTakesNoListenersOrRoutines) {
    engine.SetFocus(false);
    Object& outside = root.AddChild("outside");
    Object& row = root.AddChild("row");
    auto& inward = row.AddComponent<Probe>(trace);
    inward.target = row.AddChild("label");
    inward.target->AddComponent<Probe>(trace).target = outside;
    int calls = 0;
    // The listener belongs to "outside", which outlives the row, so destroying the row cannot be
    // what keeps the copy's event silent.
    inward.pressed.Subscribe(outside, [&calls] { ++calls; });
    inward.After(1, [&calls] { ++calls; });
    Step();
    trace.clear();

    Object& copy = root.AddCopyOf(row);
    EXPECT_THAT(Taken(), ElementsAre("row.awake", "row.enable", "label.awake", "label.enable"));
    // The label lies inside the copied tree, so the copy points to its own. "outside" does not, so
    // that handle is kept.
    EXPECT_EQ(copy.Require<Probe>().target.Get(), copy.Find("label"));
    EXPECT_EQ(copy.Child("label").Require<Probe>().target.Get(), &outside);
    EXPECT_EQ(inward.target.Get(), row.Find("label"));

    // This ends the routine of the source. Had the copy taken it over, the two seconds below would
    // be enough for its one-second delay to run out.
    row.Destroy();
    copy.Require<Probe>().pressed.Raise();
    Wait(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(ObjectTest, TheLastSceneAskedForLoadsAtFrameEndAndKeptObjectsStay) {
    for (const char* name : {"One", "Two", "Three"}) {
        // The name is captured by value because scenes are built in later frames, when the loop is
        // over.
        engine.RegisterScene(name, [&, name](Object& scene) {
            scene.AddChild(name).AddComponent<Probe>(trace).onAwake = [&, name](Probe& self) {
                // The new name is in place before the objects of the scene wake.
                EXPECT_EQ(engine.SceneName(), name);
                if (engine.SceneName() == "One") engine.KeepAcrossScenes(self.GetObject());
            };
            scene.AddChild(std::string(name) + "Canvas");
        });
    }
    engine.LoadScene("One");
    Step();

    Trace order;
    engine.frameEnded.Subscribe(root, [&] { order.push_back("ended in " + engine.SceneName()); });
    engine.sceneLoaded.Subscribe(root, [&](const std::string& name) { order.push_back("loaded " + name); });
    engine.frameCommitted.Subscribe(root, [&] { order.emplace_back("committed"); });
    engine.LoadScene("Two");
    // The later request replaces the one before, so "Two" is never built. The current scene stays
    // until the frame ends.
    engine.LoadScene("Three");
    EXPECT_EQ(engine.SceneName(), "One");
    Step();

    // Loading happens between two frame ends, one in the old scene and one in the new, and the
    // frame is committed once, after both.
    EXPECT_THAT(order, ElementsAre("ended in One", "loaded Three", "ended in Three", "committed"));
    EXPECT_TRUE(engine.FindActive("One"));
    EXPECT_FALSE(engine.FindActive("OneCanvas"));
    EXPECT_FALSE(engine.FindActive("Two"));
    // These listeners write to a local that ends before the fixture's engine does.
    engine.frameEnded.Unsubscribe(root);
    engine.frameCommitted.Unsubscribe(root);
}

TEST_F(ObjectTest, AnEventSkipsDeadOwnersAndSurvivesAThrowingListener) {
    Event<int> event;
    Object& doomed = root.AddChild("doomed");
    // The first listener destroys the owner of the second in the middle of the raise and then
    // throws. The second must stay silent, while the third still gets its 7 and the exception is
    // kept as a fault.
    event.Subscribe(root, [&](int) {
        doomed.Destroy();
        throw std::runtime_error("broken listener");
    });
    event.Subscribe(doomed, [&](int) { trace.emplace_back("dead"); });
    event.Subscribe(root, [&](int value) { trace.push_back(std::to_string(value)); });

    event.Raise(7);
    EXPECT_THAT(trace, ElementsAre("7"));
    EXPECT_THAT(engine.TakeFaults(), ElementsAre(testing::HasSubstr("broken listener")));
}

TEST_F(ObjectTest, PlacesFollowAnchorsPivotAndMirroring) {
    Object& panel = root.AddChild("panel");
    panel.transform.Place({100, 200, 200, 100});
    Object& corner = panel.AddChild("corner");
    corner.transform.Place({0, 0, 20, 10});
    Object& inset = panel.AddChild("inset");
    inset.transform.Stretch(10);
    EXPECT_EQ(inset.CanvasRect(), (Rect{110, 210, 180, 80}));

    panel.transform.scale = {-2, 1};
    // The panel scales about its middle, x = 200. The corner's edges at 100 and 120 go to 200 +
    // 100 * 2 = 400 and 200 + 80 * 2 = 360, so the rectangle starts at 360 and its width stays
    // positive.
    EXPECT_EQ(corner.CanvasRect(), (Rect{360, 200, 40, 10}));
    // Setting a position has to undo the parent's mirroring and scale to read back the same.
    corner.SetCanvasPosition({50, 60});
    EXPECT_EQ(corner.CanvasPosition(), (Vec2{50, 60}));
}

}  // namespace
}  // namespace kelmora
