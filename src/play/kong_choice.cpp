/*
 * Searches the own hand for the kongs the current offer allows, then sends one or shows them for a
 * choice. The finders walk the concealed slots and report each hit through a callback. ChooseGang
 * stores the slots and sets thumbnails, CountGangOptions only counts, and FindGangOptions stores
 * slots with extra candidates. Slots go into GangOptions by a running count, in the order added,
 * exposed, concealed.
 */
#include "play/kong_choice.h"

#include <functional>

#include "core/lobby_exit.h"
#include "core/tiles.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/choice_display.h"
#include "play/claim_senders.h"
#include "protocol/commands.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

constexpr long kKongButton = 2;

using OptionFound = std::function<void(long slot, KongKind kind)>;

long LastConcealedSlot(const SeatHand& own) {
  return own.handStart + own.handCount - 1;
}

long FirstConcealedSlotOf(const SeatHand& own, int16_t tile) {
  for (long i = own.handStart; i <= LastConcealedSlot(own); ++i)
    if (own.mj[i].value == tile) return i;
  return -1;
}

// A fourth tile for each own peng: the first concealed slot holding its tile.
void FindAddedKongs(const SeatHand& own, const OptionFound& found) {
  // Melds start at slot 1 in groups of three. Here k visits each group's first slot up to meldPos
  // - 5, which is the start of the last finished group.
  for (long k = 1; k <= own.meldPos - 5; k += 3) {
    if (own.mj[k].typ != TypPeng) continue;
    const long slot = FirstConcealedSlotOf(own, own.mj[k].value);
    if (slot >= 0) found(slot, KongKind::Added);
  }
}

// The first three equal concealed tiles that match the tile on offer.
void FindExposedKong(const SeatHand& own, int16_t offered, const OptionFound& found) {
  for (long i = own.handStart; i <= own.handStart + own.handCount - 3; ++i)
    if (own.mj[i].value == own.mj[i + 2].value && own.mj[i].value == offered) {
      found(i, KongKind::Exposed);
      return;
    }
}

// Every four equal concealed tiles.
void FindConcealedKongs(const SeatHand& own, const OptionFound& found) {
  for (long i = own.handStart; i <= own.handStart + own.handCount - 4; ++i)
    if (own.mj[i].value == own.mj[i + 3].value) found(i, KongKind::Concealed);
}

void ShowKongOptions(Client& client, long count) {
  HideClaimButtons(client.windows.claimButtons, kKongButton);
  for (long i = 0; i < count; ++i) ShowKongThumbnail(client, client.windows.claimButtons, i);
  StartChoiceCountdown(client);
}

// The kongs the kong button offers: added, exposed, concealed, as the offer allows.
void FindOfferedKongs(const TableState& s, const OptionFound& found) {
  const SeatHand& own = s.custom[0];
  const int flags = s.claim.ClaimFlags;
  if (flags & ActJiaGang) FindAddedKongs(own, found);
  if (flags & ActMingGang) FindExposedKong(own, s.hand.LastDiscardTile, found);
  if (flags & ActAnGang) FindConcealedKongs(own, found);
}

void ChooseGangTrapped(Client& client) {
  TableState& s = client.state;
  const SeatHand& own = s.custom[0];
  long count = 0;
  KongKind firstKind = KongKind::Added;
  const OptionFound found = [&](long slot, KongKind kind) {
    s.claim.GangOptions[count] = static_cast<int16_t>(slot);
    SetKongThumbnailTile(client, client.windows.claimButtons, count, own.mj[slot].value);
    // Only the first option's kind is kept, because the direct sends below use GangOptions[0]
    // alone.
    if (count == 0) firstKind = kind;
    ++count;
  };
  FindOfferedKongs(s, found);

  // After a time-out nothing is shown, and with no option nothing is sent.
  if (s.claim.ActionPhase == 3) {
    if (count > 0) SendKong(client, firstKind, s.claim.GangOptions[0]);
  } else if (count == 1) {
    HideClaimButton(client.windows.claimButtons, kKongButton);
    SendKong(client, firstKind, s.claim.GangOptions[0]);
  } else {
    // A count of 0 also reaches this branch. It hides the buttons and starts the countdown with no
    // thumbnails.
    ShowKongOptions(client, count);
  }
}

}  // namespace

void SendKong(Client& client, KongKind kind, int16_t slot) {
  switch (kind) {
    case KongKind::Added:
      SendJiaGang(client, slot);
      break;
    case KongKind::Exposed:
      SendMingGang(client, slot);
      break;
    case KongKind::Concealed:
      SendAnGang(client, slot);
      break;
  }
}

void ChooseGang(Client& client) {
  try {
    ChooseGangTrapped(client);
  } catch (const ClientError& e) {
    EndWithoutMessage(client, std::string("kong choice: ") + e.what());
  }
}

int16_t FindGangOptions(Client& client) {
  TableState& s = client.state;
  const SeatHand& own = s.custom[0];
  const int flags = s.claim.ClaimFlags;
  long wild = 0;
  for (long i = own.handStart; i <= LastConcealedSlot(own); ++i)
    if (own.mj[i].value == s.hand.WildTile) ++wild;
  // The wild count is taken before this early return and serves only the result below.
  if (own.handCount <= 5) return kFalse;

  long count = 0;
  const OptionFound found = [&](long slot, KongKind) {
    s.claim.GangOptions[count] = static_cast<int16_t>(slot);
    ++count;
  };
  if (flags & ActJiaGang) {
    // The first red dragon is stored ahead of every other option.
    if (const long red = FirstConcealedSlotOf(own, TileRedDragon); red >= 0)
      found(red, KongKind::Added);
    FindAddedKongs(own, found);
  }
  if (flags & ActMingGang) FindExposedKong(own, s.hand.LastDiscardTile, found);
  if (flags & ActAnGang) FindConcealedKongs(own, found);
  if (flags & ActJiaGang) {
    if (const long slot = FirstConcealedSlotOf(own, s.hand.WildTile); slot >= 0) {
      const bool first = count == 0;
      found(slot, KongKind::Added);
      // Example: with no earlier option and one wild tile held, the result is true (-1). If an
      // option was found before, or two wild tiles are held, the result is false, though the slot
      // is stored either way.
      return Flag16(first && wild < 2);
    }
  }
  return kFalse;
}

long CountGangOptions(const Client& client) {
  long count = 0;
  FindOfferedKongs(client.state, [&](long, KongKind) { ++count; });
  return count;
}

}  // namespace varlemo
