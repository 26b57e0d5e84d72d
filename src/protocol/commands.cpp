/*
 * Maps command and action numbers back to their enumerator names, one case per entry of the same
 * X-macro lists that define the enums.
 */
#include "protocol/commands.h"

namespace varlemo {

std::string_view CommandName(int number) {
  switch (number) {
#define VARLEMO_COMMAND_NAME(name, value) \
  case value:                             \
    return #name;
    VARLEMO_COMMANDS(VARLEMO_COMMAND_NAME)
#undef VARLEMO_COMMAND_NAME
    default:
      // A number outside the list, such as 11, gives an empty view.
      return "";
  }
}

std::string_view ActionName(int number) {
  switch (number) {
#define VARLEMO_ACTION_NAME(name, value) \
  case value:                            \
    return #name;
    VARLEMO_ACTIONS(VARLEMO_ACTION_NAME)
#undef VARLEMO_ACTION_NAME
    default:
      return "";
  }
}

}  // namespace varlemo
