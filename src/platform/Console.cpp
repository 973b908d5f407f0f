// Datagrams to the console socket in the abstract namespace.
#include "platform/Console.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "platform/Codec.h"

namespace kel {

bool SendConsoleBytes(std::string_view bytes, const char* socketName) {
  if (socketName == nullptr) return false;
  std::size_t nameLength = std::strlen(socketName);
  sockaddr_un address{};
  if (nameLength == 0 || nameLength + 1 > sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  // An abstract name starts with a zero byte and is not terminated; its length is part of the address.
  std::memcpy(address.sun_path + 1, socketName, nameLength);
  auto addressLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + nameLength);

  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  std::string message(bytes);
  message.push_back('\0');
  ssize_t sent;
  do {
    sent = ::sendto(fd, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                    reinterpret_cast<const sockaddr*>(&address), addressLength);
  } while (sent < 0 && errno == EINTR);
  ::close(fd);
  return sent == static_cast<ssize_t>(message.size());
}

bool SendConsoleText(std::wstring_view text, const char* socketName) {
  return SendConsoleBytes(EncodeCp932Lossy(text), socketName);
}

}  // namespace kel
