/*
 * Checks how controls mark what a change affects and report themselves to the listener of the tree
 * they belong to. Setting a property to a new value ORs its bit into the control's pending marks
 * and lists the control once with the listener, while the same value again does nothing. Marks
 * build up until TakeChanges clears them. Joining or leaving a container lists the container for
 * its order and the control for its container, and a destroyed control is reported as gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls.h"

namespace varlemo {
namespace {

// Hears the changes as a mirror would, taking them when asked.
struct RecordingListener : ControlListener {
  // Controls in the order first listed since the last Take; a control appears once however many
  // marks it gains.
  std::vector<Control*> listed;
  std::vector<Control*> gone;
  void ControlChanged(Control& control) override { listed.push_back(&control); }
  void ControlGone(Control& control) override { gone.push_back(&control); }
  // What each listed control had marked, in the order of listing.
  std::vector<unsigned> Take() {
    std::vector<unsigned> changes;
    // Exchanging empties the list before the marks are taken, so a control changed afterwards is
    // listed anew.
    for (Control* control : std::exchange(listed, {})) changes.push_back(control->TakeChanges());
    return changes;
  }
};

struct Listened {
  // Only the form is given the listener; pic and image take it from their containers.
  Listened() {
    pic.SetContainer(&form);
    image.SetContainer(&pic);
    form.SetListener(&listener);
  }
  // Declared first, so it is built before and destroyed after the form and controls, and still
  // exists when they report going.
  RecordingListener listener;
  Form form{"MainForm"};
  Control pic{ControlKind::PictureBox, "Pic1"};
  Control image{ControlKind::Image, "image"};
};

TEST(ControlChanges, EachPropertyMarksWhatItAffectsOnlyWhenItsValueChanges) {
  // Three bytes of value 7, shared by the picture cases so a case's second set carries the same
  // data as its first.
  const PictureBytes bytes = std::make_shared<const std::vector<uint8_t>>(3, 7);
  struct Case {
    const char* name;
    std::function<void(Control&)> set;
    unsigned affects;
  };
  const Case cases[] = {
      {"Left", [](Control& c) { c.Left = 10.5; }, kChangePlace},
      {"Move", [](Control& c) { c.Move(1, 2, 3, 4); }, kChangePlace},
      {"Visible", [](Control& c) { c.Visible = false; }, kChangeVisibility},
      {"ForeColor", [](Control& c) { c.ForeColor = kColorRed; }, kChangeLook},
      {"font.size", [](Control& c) { c.font.size = 12; }, kChangeLook},
      {"Caption", [](Control& c) { c.Caption = "东"; }, kChangeText},
      {"picture",
       [&](Control& c) {
         c.picture = Picture{201, "", bytes};
       },
       kChangePicture},
      {"MouseIcon",
       [&](Control& c) {
         c.MouseIcon = Picture{0, "hand", bytes};
       },
       kChangePicture},
      {"painted",
       [&](Control& c) {
         c.painted = {{Picture{0, "", bytes}, 1, 2, 3, 4}};
       },
       kChangePicture},
      {"items", [](Control& c) { c.items = {"line"}; }, kChangeItems},
      {"ListIndex", [](Control& c) { c.ListIndex = 0; }, kChangeItems},
  };
  // A fresh tree per case, so no mark from an earlier case is left pending.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Listened t;
    c.set(t.image);
    EXPECT_EQ(t.listener.listed, std::vector<Control*>{&t.image});
    EXPECT_EQ(t.listener.Take(), std::vector<unsigned>{c.affects});
    c.set(t.image);  // the same value again
    EXPECT_TRUE(t.listener.listed.empty());
    EXPECT_EQ(t.image.PendingChanges(), 0u);
  }
}

TEST(ControlChanges, AControlIsListedOnceWithEverythingMarkedUntilTaken) {
  Listened t;
  t.image.Left = 5;
  t.image.Visible = false;
  t.image.Caption = "x";
  // Left changes twice but is one bit, and image is listed only once for all four sets.
  t.image.Left = 6;
  EXPECT_EQ(t.listener.Take(),
            std::vector<unsigned>{kChangePlace | kChangeVisibility | kChangeText});
  // After Take the control is unlisted, so the next change lists it again with only its own mark.
  t.image.Left = 7;
  EXPECT_EQ(t.listener.Take(), std::vector<unsigned>{kChangePlace});
}

TEST(ControlChanges, OrderMarksTheContainerOnlyWhenTheOrderChanges) {
  Listened t;
  Control other(ControlKind::Image, "other");
  other.SetContainer(&t.pic);
  // Joining marks pic's child order and the joining control's container, and pic is listed first.
  EXPECT_EQ(t.listener.listed, (std::vector<Control*>{&t.pic, &other}));
  EXPECT_EQ(t.listener.Take(), (std::vector<unsigned>{kChangeOrder, kChangeContainer}));
  other.BringToFront();  // in front already
  EXPECT_TRUE(t.listener.listed.empty());
  // image was behind other, so this reorders pic's children; other is then already at the back and
  // adds nothing.
  t.image.BringToFront();
  other.SendToBack();  // at the back already
  EXPECT_EQ(t.listener.listed, std::vector<Control*>{&t.pic});
  EXPECT_EQ(t.listener.Take(), std::vector<unsigned>{kChangeOrder});
}

// A control takes its container's listener: what comes into a listened tree is heard, and
// leaving it is heard by the tree it left.
TEST(ControlChanges, ControlsComingAndGoingAreHeardByTheTreeTheyJoinOrLeave) {
  Listened t;
  Control box(ControlKind::PictureBox, "box");
  Control inside(ControlKind::Image, "inside");
  inside.SetContainer(&box);
  box.Left = 3;  // not listened yet
  EXPECT_TRUE(t.listener.listed.empty());
  // Joining hands the form's listener to box and to inside; what box did while outside is not
  // reported.
  box.SetContainer(&t.pic);
  EXPECT_EQ(inside.Listener(), &t.listener);
  EXPECT_EQ(t.listener.listed, (std::vector<Control*>{&t.pic, &box}));
  t.listener.Take();
  // Leaving is reported to the listener box had, and then box and inside lose it.
  box.SetContainer(nullptr);
  EXPECT_EQ(inside.Listener(), nullptr);
  EXPECT_EQ(t.listener.listed, (std::vector<Control*>{&t.pic, &box}));
  EXPECT_EQ(t.listener.Take(), (std::vector<unsigned>{kChangeOrder, kChangeContainer}));
  inside.Left = 9;
  EXPECT_TRUE(t.listener.listed.empty());
}

TEST(ControlChanges, ANewScaleMovesEveryChild) {
  Listened t;
  // A scale change lists each child before the container itself, all marked kChangePlace.
  t.pic.ScaleMode = ScaleUnits::Twips;
  EXPECT_EQ(t.listener.listed, (std::vector<Control*>{&t.image, &t.pic}));
  EXPECT_EQ(t.listener.Take(), (std::vector<unsigned>{kChangePlace, kChangePlace}));
}

TEST(ControlChanges, AControlThatGoesWhileListedIsForgotten) {
  Listened t;
  auto doomed = std::make_unique<Control>(ControlKind::Image, "doomed");
  doomed->SetContainer(&t.pic);
  t.listener.Take();
  doomed->Left = 4;
  Control* address = doomed.get();
  doomed.reset();
  EXPECT_EQ(t.listener.gone, std::vector<Control*>{address});
  // doomed stays in listed, so Take here would call TakeChanges through freed memory; what
  // ControlGone reports has to be struck from the list before taking.
  EXPECT_EQ(t.listener.listed, (std::vector<Control*>{address, &t.pic}));
}

TEST(ItemList, ListenedListsJournalTheirEditsAndReloadWhenThatIsShorter) {
  Listened t;
  using Kind = ItemEdit::Kind;
  auto kinds = [](const std::vector<ItemEdit>& edits) {
    std::vector<std::pair<Kind, size_t>> out;
    for (const ItemEdit& e : edits) out.emplace_back(e.kind, e.index);
    return out;
  };
  Control& list = t.image;
  // Whatever the assignment journalled is taken away, so the journal starts empty.
  list.items = {"a", "b", "c"};
  list.items.TakeEdits();
  // d goes in at index 3, z at 0, and erase(2) then removes b from z, a, b, c, d.
  list.items.push_back("d");
  list.items.insert(0, "z");
  list.items.erase(2);
  EXPECT_EQ(list.items, (std::vector<std::string>{"z", "a", "c", "d"}));
  const std::vector<ItemEdit> edits = list.items.TakeEdits();
  EXPECT_EQ(kinds(edits), (std::vector<std::pair<Kind, size_t>>{
                              {Kind::Insert, 3}, {Kind::Insert, 0}, {Kind::Remove, 2}}));
  EXPECT_EQ(edits[1].text, "z");
  // A clear, and what follows it, is one reload.
  list.items.clear();
  list.items.push_back("only");
  EXPECT_EQ(kinds(list.items.TakeEdits()),
            (std::vector<std::pair<Kind, size_t>>{{Kind::Reload, 0}}));
  // More edits than items: a reload is cheaper.
  list.items.push_back("two");
  // Three edits on a list left empty collapse into one Reload.
  list.items.erase(0);
  list.items.erase(0);
  EXPECT_EQ(kinds(list.items.TakeEdits()),
            (std::vector<std::pair<Kind, size_t>>{{Kind::Reload, 0}}));
  // Unlistened lists keep no journal.
  Control alone(ControlKind::ListBox, "alone");
  // No listener above alone, so nothing is journalled, yet indices are still checked.
  alone.items.push_back("x");
  EXPECT_TRUE(alone.items.TakeEdits().empty());
  // With one item, index 1 is past the end, as is inserting at 2; front on the cleared list throws
  // too.
  EXPECT_THROW(alone.items[1], ClientError);
  EXPECT_THROW(alone.items.insert(2, "far"), ClientError);
  EXPECT_THROW(alone.items.erase(1), ClientError);
  alone.items.clear();
  EXPECT_THROW(alone.items.front(), ClientError);
}

}  // namespace
}  // namespace varlemo
