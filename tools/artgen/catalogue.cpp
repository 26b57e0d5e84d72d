/*
 * Gathers the resource pictures under numeric ids and the window design pictures under names, and
 * checks the resource set against an id list that is written separately. BuildResourcePictures
 * calls the Add helpers in turn. Each helper paints through the art modules and files the result
 * in a ResourceList, with an id derived from a loop index. The list is then taken out and sorted
 * by id. CheckResourceSet compares that output with ExpectedIds and reports duplicate, stray and
 * missing ids, a wrong JPEG flag and empty images.
 */
#include "catalogue.h"

#include <QSize>
#include <algorithm>
#include <set>
#include <utility>

#include "avatar_art.h"
#include "bubble_art.h"
#include "button_art.h"
#include "compass_art.h"
#include "dice_art.h"
#include "form_art.h"
#include "frame_art.h"
#include "panel_art.h"
#include "table_art.h"
#include "tile_art.h"
#include "tile_bodies.h"
#include "video_art.h"
#include "word_art.h"

namespace artgen {
namespace {

// CheckResourceSet also tests ExpectedIds against these bounds and this count, so a typo in a
// range is reported and not only a slip in a drawing helper.
constexpr int kLowestId = 101;
constexpr int kHighestId = 875;
constexpr int kResourceCount = 441;
// Ids from here up are the video window frames, the only pictures stored as JPEG; CheckResourceSet
// requires the jpeg flag to be set exactly for ids of 870 and above.
constexpr int kFirstJpegId = 870;

// The order matters: word i gets ids 101 + 2i and 102 + 2i, so inserting a word shifts every later
// button.
const QStringList kCommandWords = {
    QStringLiteral("发送"), QStringLiteral("聊天"), QStringLiteral("开始"), QStringLiteral("继续"),
    QStringLiteral("设置"), QStringLiteral("隐藏"), QStringLiteral("战绩"), QStringLiteral("历史"),
    QStringLiteral("规则"), QStringLiteral("退出")};
// Index i gives the claim button ids 141 + 3i to 143 + 3i, so the last word, 过, ends at 158.
const QStringList kClaimWords = {QStringLiteral("吃"), QStringLiteral("碰"), QStringLiteral("杠"),
                                 QStringLiteral("潇"), QStringLiteral("胡"), QStringLiteral("过")};
// Indexed by the other seats in the order left, opposite, right, so seat 0 of every bubble set has
// its tail to the left.
constexpr TailSide kTailOfSeat[] = {TailSide::kLeft, TailSide::kUp, TailSide::kRight};

// Collects pictures in call order; it does not check for duplicates or order, which is left to the
// sort in BuildResourcePictures and to CheckResourceSet.
class ResourceList {
 public:
  void Add(int id, QImage image) { pictures_.push_back({id, std::move(image), false}); }
  void AddJpeg(int id, QImage image) { pictures_.push_back({id, std::move(image), true}); }
  // Moves the vector out and leaves the list empty, so it is called once, after all Add calls.
  std::vector<ResourcePicture> Take() { return std::move(pictures_); }

 private:
  std::vector<ResourcePicture> pictures_;
};

// Command buttons come in normal/hover pairs; the small set starts at the chat button.
void AddCommandButtons(ResourceList& list) {
  // The ten words give ids 101 to 120, a normal and a hover picture for each word.
  for (int i = 0; i < kCommandWords.size(); ++i) {
    list.Add(101 + 2 * i, PaintCommandButton(kCommandWords[i], QSize(55, 31), ButtonLook::kNormal));
    list.Add(102 + 2 * i, PaintCommandButton(kCommandWords[i], QSize(55, 31), ButtonLook::kHover));
  }
  // Starts at 1, so the small 43 x 24 set skips the first word: i = 1 gives 381 and 382, and i = 9
  // gives 397 and 398.
  for (int i = 1; i < kCommandWords.size(); ++i) {
    list.Add(379 + 2 * i, PaintCommandButton(kCommandWords[i], QSize(43, 24), ButtonLook::kNormal));
    list.Add(380 + 2 * i, PaintCommandButton(kCommandWords[i], QSize(43, 24), ButtonLook::kHover));
  }
}

void AddDialogButtons(ResourceList& list) {
  list.Add(130, PaintDialogButton(QStringLiteral("确定"), DialogTone::kWood));
  list.Add(131, PaintDialogButton(QStringLiteral("确定"), DialogTone::kGold));
  list.Add(132, PaintDialogButton(QStringLiteral("取消"), DialogTone::kWood));
  list.Add(133, PaintDialogButton(QStringLiteral("取消"), DialogTone::kGold));
  list.Add(134, PaintSwitchButton(QStringLiteral("关闭"), DialogTone::kLacquer));
  list.Add(135, PaintSwitchButton(QStringLiteral("开启"), DialogTone::kJade));
  list.Add(136, PaintSwitchButton(QStringLiteral("普通话"), DialogTone::kWood));
  list.Add(137, PaintSwitchButton(QStringLiteral("粤语"), DialogTone::kWood));
}

// Claim buttons: grey, normal and hover for each word.
void AddClaimButtons(ResourceList& list) {
  const ButtonLook looks[] = {ButtonLook::kGrey, ButtonLook::kNormal, ButtonLook::kHover};
  for (int i = 0; i < kClaimWords.size(); ++i) {
    // look follows the order of looks, so for 碰 (i = 1) grey is 144, normal 145 and hover 146.
    for (int look = 0; look < 3; ++look) {
      list.Add(141 + 3 * i + look, PaintClaimButton(kClaimWords[i], looks[look]));
    }
  }
}

void AddDice(ResourceList& list) {
  // Faces with 1 to 6 pips take ids 161 to 166, and the tumbling frames follow from 167.
  for (int pips = 1; pips <= 6; ++pips) list.Add(160 + pips, PaintDieFace(pips));
  for (int frame = 0; frame < kTumblingFrames; ++frame) {
    list.Add(167 + frame, PaintTumblingDie(frame));
  }
}

void AddClaimWords(ResourceList& list) {
  const QString kong = QStringLiteral("杠");
  // An empty prefix gives the plain claim word; ids 186 to 189 pair 杠 with a prefix.
  list.Add(183, PaintClaimWord({}, QStringLiteral("吃")));
  list.Add(184, PaintClaimWord({}, QStringLiteral("碰")));
  list.Add(185, PaintClaimWord({}, kong));
  list.Add(186, PaintClaimWord(QStringLiteral("暗"), kong));
  list.Add(187, PaintClaimWord(QStringLiteral("红中"), kong));
  list.Add(188, PaintClaimWord(QStringLiteral("财神"), kong));
  list.Add(189, PaintClaimWord(QStringLiteral("开"), kong));
  list.Add(190, PaintClaimWord({}, QStringLiteral("胡")));
}

void AddAvatars(ResourceList& list) {
  for (int i = 0; i < kAvatarCount; ++i) {
    // The first ten avatars take ids 191 to 200; after that the id jumps, so i = 10 gives 401.
    list.Add(i < 10 ? 191 + i : 391 + i, PaintAvatar(i));
  }
}

void AddTiles(ResourceList& list) {
  for (int face = 0; face < kTileFaceCount; ++face) {
    // Faces before kFirstFlowerFace count up from 201; the first flower face gets 501 and later
    // ones follow it.
    const int id = face < kFirstFlowerFace ? 201 + face : 501 + face - kFirstFlowerFace;
    list.Add(id, PaintTileFace(face));
  }
}

// Bubbles beside the three other seats: one picture per seat, the tail towards it.
void AddBubbles(ResourceList& list) {
  // Each set takes three consecutive ids: first_id for the left seat, then the opposite seat, then
  // the right.
  const auto add_set = [&list](int first_id, const QString& word) {
    for (int seat = 0; seat < 3; ++seat) {
      list.Add(first_id + seat, PaintClaimBubble(word, kTailOfSeat[seat]));
    }
  };
  // The ids 450 to 452 and 459, which fall between these sets, are filled by AddSideBetButtons.
  add_set(429, QStringLiteral("吃"));
  add_set(435, QStringLiteral("杠"));
  add_set(438, QStringLiteral("胡"));
  add_set(441, QStringLiteral("碰"));
  add_set(444, QStringLiteral("蹲庄"));
  add_set(447, QStringLiteral("拉庄"));
  add_set(453, QStringLiteral("补花"));
  add_set(456, QStringLiteral("跑"));
  // The speech marks of a discard beside the left, opposite and right seats.
  for (int seat = 0; seat < 3; ++seat) list.Add(418 + seat, PaintSpeechMark(kTailOfSeat[seat]));
}

void AddSideBetButtons(ResourceList& list) {
  // is_pass picks plain wood for 过 only; the bids are drawn in red lacquer.
  list.Add(450, PaintSideBetButton(QStringLiteral("拉庄"), false));
  list.Add(451, PaintSideBetButton(QStringLiteral("蹲庄"), false));
  list.Add(452, PaintSideBetButton(QStringLiteral("过"), true));
  list.Add(459, PaintSideBetButton(QStringLiteral("跑"), false));
}

void AddToolbar(ResourceList& list) {
  const ToolbarIcon icons[] = {ToolbarIcon::kBlock, ToolbarIcon::kZoom, ToolbarIcon::kPhoto,
                               ToolbarIcon::kMusicBox};
  // The icons get 850 to 853 for the false look and 854 to 857 for the true look, by their index
  // in icons.
  for (int i = 0; i < 4; ++i) {
    list.Add(850 + i, PaintToolbarIcon(icons[i], false));
    list.Add(854 + i, PaintToolbarIcon(icons[i], true));
  }
  list.Add(858, PaintToolbarIcon(ToolbarIcon::kAddFriend, false));
  list.Add(859, PaintToolbarIcon(ToolbarIcon::kAddFriend, true));
  list.Add(860, PaintVideoWindowButton(WindowButton::kClose));
  list.Add(861, PaintVideoWindowButton(WindowButton::kEnlarge));
  list.Add(862, PaintVideoWindowButton(WindowButton::kShrink));
  list.Add(863, PaintToolbarIcon(ToolbarIcon::kAlbum, false));
  list.Add(864, PaintToolbarIcon(ToolbarIcon::kAlbum, true));
}

void AddVideoFrames(ResourceList& list) {
  const VideoWindowSize sizes[] = {VideoWindowSize::kSmall, VideoWindowSize::kNormal,
                                   VideoWindowSize::kLarge};
  // reduced 0 gives ids 870 to 872 and reduced 1 gives 873 to 875, in the order small, normal,
  // large, all added as JPEG.
  for (int reduced = 0; reduced < 2; ++reduced) {
    for (int i = 0; i < 3; ++i) {
      list.AddJpeg(kFirstJpegId + 3 * reduced + i, PaintVideoWindowFrame(sizes[i], reduced == 1));
    }
  }
}

// Ids kept in the set although nothing shows them.
void AddSpares(ResourceList& list) {
  // Two runs, 550 to 568 and 571 to 600, which leave out 569 and 570; PaintSparePicture receives
  // the id itself.
  for (int id = 550; id <= 568; ++id) list.Add(id, PaintSparePicture(id));
  for (int id = 571; id <= 600; ++id) list.Add(id, PaintSparePicture(id));
}

// The ids the client may ask for, written as ranges independently of the drawing code above, so
// that a slip in an id formula shows up as a missing or unexpected id.
std::set<int> ExpectedIds() {
  // The ranges are inclusive and together hold 441 ids from 101 to 875, which matches the
  // constants that CheckResourceSet tests them against.
  static constexpr std::pair<int, int> kRanges[] = {{101, 120}, {123, 137}, {141, 158}, {161, 176},
                                                    {183, 200}, {201, 380}, {381, 398}, {401, 410},
                                                    {418, 420}, {429, 431}, {435, 459}, {501, 545},
                                                    {550, 568}, {571, 600}, {850, 864}, {870, 875}};
  std::set<int> ids;
  // std::set drops duplicates, so overlapping ranges would lower the count and fail the size
  // check.
  for (const auto& [first, last] : kRanges) {
    for (int id = first; id <= last; ++id) ids.insert(id);
  }
  return ids;
}

}  // namespace

// The call order does not decide the output order, because the sort afterwards orders by id. The
// logo, the rank notices and the compasses are added inline, with the compass for seat s at 126 +
// s.
std::vector<ResourcePicture> BuildResourcePictures() {
  ResourceList list;
  AddCommandButtons(list);
  list.Add(123, PaintLogo());
  list.Add(124, PaintRankNotice(false));
  list.Add(125, PaintRankNotice(true));
  for (int seat = 0; seat < 4; ++seat) list.Add(126 + seat, PaintCompass(seat));
  AddDialogButtons(list);
  AddClaimButtons(list);
  AddDice(list);
  AddClaimWords(list);
  AddAvatars(list);
  AddTiles(list);
  AddBubbles(list);
  AddSideBetButtons(list);
  AddToolbar(list);
  AddVideoFrames(list);
  AddSpares(list);
  std::vector<ResourcePicture> pictures = list.Take();
  // std::sort is not stable, which only matters if an id was drawn twice; CheckResourceSet reports
  // that case.
  std::sort(pictures.begin(), pictures.end(),
            [](const ResourcePicture& a, const ResourcePicture& b) { return a.id < b.id; });
  return pictures;
}

// Design pictures are keyed by name, and several are also drawn as resources, such as the video
// window buttons and the one-pip die face.
std::vector<DesignPicture> BuildDesignPictures() {
  std::vector<DesignPicture> designs = {
      {QStringLiteral("table_1024x768"), PaintTable(QSize(1024, 768))},
      {QStringLiteral("table_800x600"), PaintTable(QSize(800, 600))},
      {QStringLiteral("frame_skin"), PaintFrameSkin()},
      {QStringLiteral("frame_close_normal"),
       PaintFrameButton(FrameButton::kClose, FrameButtonLook::kNormal)},
      {QStringLiteral("frame_close_hover"),
       PaintFrameButton(FrameButton::kClose, FrameButtonLook::kHover)},
      {QStringLiteral("frame_close_pressed"),
       PaintFrameButton(FrameButton::kClose, FrameButtonLook::kPressed)},
      {QStringLiteral("frame_minimise_normal"),
       PaintFrameButton(FrameButton::kMinimise, FrameButtonLook::kNormal)},
      {QStringLiteral("frame_minimise_hover"),
       PaintFrameButton(FrameButton::kMinimise, FrameButtonLook::kHover)},
      {QStringLiteral("frame_minimise_pressed"),
       PaintFrameButton(FrameButton::kMinimise, FrameButtonLook::kPressed)},
      {QStringLiteral("window_icon"), PaintWindowIcon(32)},
      {QStringLiteral("window_icon_16"), PaintWindowIcon(16)},
      {QStringLiteral("cursor_hand"), PaintHandCursor()},
      {QStringLiteral("wild_panel"), PaintWildPanel()},
      {QStringLiteral("tile_default"), PaintStandingBack(QSize(41, 57))},
      {QStringLiteral("countdown_plate"), PaintCountdownPlate()},
      {QStringLiteral("ready_mark"), PaintReadyMark()},
      {QStringLiteral("dealer_plate"), PaintDealerPlate()},
      {QStringLiteral("compass_blank"), PaintCompass(-1)},
      {QStringLiteral("claim_bubble_left"), PaintClaimBubble({}, TailSide::kLeft)},
      {QStringLiteral("claim_bubble_top"), PaintClaimBubble({}, TailSide::kUp)},
      {QStringLiteral("claim_bubble_right"), PaintClaimBubble({}, TailSide::kRight)},
      {QStringLiteral("video_frame"), PaintSeatVideoFrame()},
      {QStringLiteral("open_video_icon"), PaintOpenVideoIcon()},
      {QStringLiteral("video_button_close"), PaintVideoWindowButton(WindowButton::kClose)},
      {QStringLiteral("video_button_enlarge"), PaintVideoWindowButton(WindowButton::kEnlarge)},
      {QStringLiteral("video_button_shrink"), PaintVideoWindowButton(WindowButton::kShrink)},
      {QStringLiteral("toolbar_own"), PaintToolbarStrip(87)},
      {QStringLiteral("toolbar_remote"), PaintToolbarStrip(145)},
      {QStringLiteral("room_strip"), PaintRoomStrip()},
      {QStringLiteral("banner_place"), PaintBannerPlace()},
      {QStringLiteral("dialog_panel"), PaintDialogPanel()},
      {QStringLiteral("button_back_to_hall"),
       PaintDialogButton(QStringLiteral("返回大厅"), DialogTone::kWood)},
      {QStringLiteral("button_view_game"),
       PaintDialogButton(QStringLiteral("查看牌局"), DialogTone::kWood)},
      {QStringLiteral("score_board"), PaintScoreBoard()},
      {QStringLiteral("history_board"), PaintHistoryBoard()},
      {QStringLiteral("sound_panel"), PaintSoundPanel()},
      {QStringLiteral("sound_label_music"), PaintSoundRowLabel(QStringLiteral("背景音乐"))},
      {QStringLiteral("sound_label_system"), PaintSoundRowLabel(QStringLiteral("系统声音"))},
      {QStringLiteral("sound_label_effect"), PaintSoundRowLabel(QStringLiteral("功能声音"))},
      {QStringLiteral("sound_label_dialect"), PaintSoundRowLabel(QStringLiteral("方言选择"))},
      {QStringLiteral("player_card_panel"), PaintPlayerCardPanel()},
      {QStringLiteral("speech_box_own"), PaintSpeechBox(SpeechSeat::kOwn)},
      {QStringLiteral("speech_box_left"), PaintSpeechBox(SpeechSeat::kLeft)},
      {QStringLiteral("speech_box_opposite"), PaintSpeechBox(SpeechSeat::kOpposite)},
      {QStringLiteral("speech_box_right"), PaintSpeechBox(SpeechSeat::kRight)},
      {QStringLiteral("dice_design"), PaintDieFace(1)},
  };
  // The toolbar icons the window design holds: the own album, zoom, photo and music box;
  // each remote seat's block, zoom, photo and add-friend.
  const ToolbarIcon own[] = {ToolbarIcon::kAlbum, ToolbarIcon::kZoom, ToolbarIcon::kPhoto,
                             ToolbarIcon::kMusicBox};
  const ToolbarIcon remote[] = {ToolbarIcon::kBlock, ToolbarIcon::kZoom, ToolbarIcon::kPhoto,
                                ToolbarIcon::kAddFriend};
  // Appends after the fixed list, interleaving own and remote icons as toolbar_own_icon_0 to _3
  // and toolbar_remote_icon_0 to _3, all in the false look.
  for (int j = 0; j < 4; ++j) {
    designs.push_back(
        {QStringLiteral("toolbar_own_icon_%1").arg(j), PaintToolbarIcon(own[j], false)});
    designs.push_back(
        {QStringLiteral("toolbar_remote_icon_%1").arg(j), PaintToolbarIcon(remote[j], false)});
  }
  return designs;
}

QStringList CheckResourceSet(const std::vector<ResourcePicture>& pictures) {
  QStringList problems;
  const std::set<int> expected = ExpectedIds();
  // Checks ExpectedIds against the constants; reading begin and rbegin is valid because the range
  // table is not empty.
  if (static_cast<int>(expected.size()) != kResourceCount || *expected.begin() < kLowestId ||
      *expected.rbegin() > kHighestId) {
    problems << QStringLiteral("the expected id ranges do not describe %1 ids in %2..%3")
                    .arg(kResourceCount)
                    .arg(kLowestId)
                    .arg(kHighestId);
  }
  std::set<int> seen;
  for (const ResourcePicture& picture : pictures) {
    // insert returns false in second when the id was already seen.
    if (!seen.insert(picture.id).second) {
      problems << QStringLiteral("id %1 drawn twice").arg(picture.id);
    }
    if (!expected.contains(picture.id)) {
      problems << QStringLiteral("id %1 is not a picture resource").arg(picture.id);
    }
    // The format must follow the id: JPEG exactly at 870 and above, PNG-style otherwise.
    if (picture.jpeg != (picture.id >= kFirstJpegId)) {
      problems << QStringLiteral("id %1 has the wrong format").arg(picture.id);
    }
    if (picture.image.isNull()) problems << QStringLiteral("id %1 is empty").arg(picture.id);
  }
  // A second pass finds expected ids that were never drawn.
  for (int id : expected) {
    if (!seen.contains(id)) problems << QStringLiteral("id %1 is missing").arg(id);
  }
  return problems;
}

}  // namespace artgen
