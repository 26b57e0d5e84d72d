/*
 * Builds a voice profile from the speaker's player record. A missing tail or a failed VoiceFile
 * lookup both give an empty string.
 */
#include "play/seat_voice.h"

#include "core/voice_file.h"

namespace varlemo {

std::string SeatVoiceFile(const TableCore& client, long v, const std::optional<std::string>& tail) {
  if (!tail) return "";
  const PlayerInfo& speaker = client.state.pinfo[v];
  const VoiceProfile profile{speaker.voiceLang, speaker.voiceNo, speaker.sex, speaker.voiceSex};
  return VoiceFile(client.sound.VoiceDir, profile, *tail).value_or("");
}

}  // namespace varlemo
