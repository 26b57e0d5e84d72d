/*
 * On a server notice, sends message 274 to "lobby" over the client's link and ignores the result.
 */
namespace varlemo {

void OnServerNotice(Client& client) {
  client.link.SendMessage("lobby", 274);
}

}  // namespace varlemo
