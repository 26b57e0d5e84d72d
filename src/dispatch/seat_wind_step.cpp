/*
 * Runs the seat-wind step once per group of seat assignments: when a pick is pending and the frame
 * count stands at 4, it clears the flag and moves the count to 5, picks the seat wind from the own
 * seat bit, turns the compass, releases the score-board and history buttons, then draws a voice
 * for each seat. Voices of one sex are drawn without repeats from a generator reseeded by the time
 * of day.
 */
#include "dispatch/seat_wind_step.h"

#include "core/hand_animations.h"
#include "core/random_source.h"
#include "core/tiles.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr int16_t kFourthFrame = 4;
constexpr int16_t kStepDone = 5;
constexpr long kScoreBoardButton = 5;
constexpr long kHistoryButton = 6;
constexpr char kStandardSpeech[] = "00";
constexpr uint8_t kFemale = 0;
constexpr uint8_t kMale = 1;
constexpr uint8_t kFemaleVoiceSex = 2;
constexpr uint8_t kMaleVoiceSex = 3;

// The voice numbers by draw: six female draws, five male ones.
constexpr const char* kFemaleVoices[] = {"10", "20", "30", "10", "20", "30"};
constexpr const char* kMaleVoices[] = {"10", "30", "10", "30", "10"};

// A draw among `count`, taken again as the first one left when it was given out already
// (kept when none is left), and marked as given out.
int Draw(RandomSource& random, Checked<bool, 0, 5>& used, int count) {
  // With slots 0 and 1 given out and a draw of 1, the loop takes slot 2 instead.
  int r = RandomBelow(random, count);
  if (used[r]) {
    for (int t = 0; t < count; ++t) {
      if (!used[t]) {
        r = t;
        break;
      }
    }
  }
  used[r] = true;
  return r;
}

void DrawVoiceSets(Client& client) {
  TableState& s = client.state;
  VoiceSets& voices = s.voices;
  voices.MaleVoiceUsed.Fill(false);
  voices.FemaleVoiceUsed.Fill(false);
  RandomSource& random = *client.random;
  random.Randomize(client.Loop().TimeOfDaySeconds());
  for (long i = 0; i <= 3; ++i) {
    PlayerInfo& player = s.pinfo[i];
    if (player.sex == kFemale) {
      player.voiceLang = kStandardSpeech;
      player.voiceNo = kFemaleVoices[Draw(random, voices.FemaleVoiceUsed, 6)];
    } else if (player.sex == kMale) {
      player.voiceLang = kStandardSpeech;
      player.voiceNo = kMaleVoices[Draw(random, voices.MaleVoiceUsed, 5)];
    }
    // A sex other than 0 or 1 keeps its earlier voice number, yet that number is still saved here
    // and the seat gets the male voice sex.
    voices.SavedVoiceNo[i] = player.voiceNo;
    player.voiceSex = player.sex == kFemale ? kFemaleVoiceSex : kMaleVoiceSex;
  }
}

}  // namespace

void RunSeatWindStepIfDue(Client& client) {
  TableState& s = client.state;
  if (s.seating.WindPickPending != kTrue || s.seating.SeatPacketCount != kFourthFrame) return;
  s.seating.WindPickPending = kFalse;
  s.seating.SeatPacketCount = kStepDone;
  PickSeatWind(client, BitToIndex(s.custom[0].seat));
  ShowCompass(client);
  s.buttons.AnNiuPressed[kScoreBoardButton] = kFalse;
  s.buttons.AnNiuPressed[kHistoryButton] = kFalse;
  DrawVoiceSets(client);
}

}  // namespace varlemo
