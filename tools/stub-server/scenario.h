#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "frame_fields.h"

namespace stub {

// One step of a scenario file, one per line:
//   accept [within=S]                        wait for the client to connect (default 10 s)
//   send FIELDS [repeat=N] [bytes=B]         N frames in one write, value(0) counting up; with
//                                            bytes, only the first B bytes of them
//   expect FIELDS [within=S] [after=S]       the next frame, not earlier than `after`
//   wait S                                   go on receiving for S seconds
//   cue [within=S]                           go on receiving until a line comes on standard
//                                            input, the test's word that what it waited
//                                            for has happened (default 60 s)
//   close                                    close the client's connection
//   closed [within=S]                        wait for the client to close (default 10 s)
//   ignore FIELDS                            from here on, frames matching are skipped
// FIELDS: cmd= spare= seat= aux= values=a,b,c,d session=a,b text@OFFSET=TEXT hex@OFFSET=HEX
// (TEXT in GBK on the wire; quote it when it holds spaces). '#' starts a comment.
struct Step {
  enum class Kind { Accept, Send, Expect, Wait, Cue, Close, Closed, Ignore } kind;
  int line = 0;
  FrameFields fields;
  int repeat = 1;
  int bytes = -1;  // send: how many of the frames' bytes go out; -1 all
  double within = 0;
  double after = 0;
  double seconds = 0;
};

struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<Step> ParseScenario(const std::string& text);

}  // namespace stub
