/*
 * Turns the main loop's socket watch off and zeroes its tick count.
 */
#include "link/link_check.h"

#include "link/client.h"

namespace varlemo {

void StopLinkCheck(Client& client) {
  client.link.LinkCheckOn = false;
  client.link.LinkCheckTicks = 0;
}

}  // namespace varlemo
