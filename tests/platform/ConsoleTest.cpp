// Tests of the console datagrams: one datagram per message, its zero byte, and silence without a listener.
#include "platform/Console.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace kel {
namespace {

// Binds the abstract socket as a console program would. Another test program may hold the name for a
// moment, so binding retries for a while.
class Listener {
 public:
  explicit Listener(const char* name) {
    m_fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name, std::strlen(name));
    auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(name));
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) == 0) {
        m_bound = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    timeval timeout{2, 0};
    setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }
  ~Listener() { close(m_fd); }
  bool IsBound() const { return m_bound; }
  // One datagram, or an empty text after the time-out.
  std::string Receive() {
    std::string buffer(70000, '\0');
    ssize_t got = recv(m_fd, buffer.data(), buffer.size(), 0);
    return got < 0 ? std::string() : buffer.substr(0, static_cast<size_t>(got));
  }

 private:
  int m_fd = -1;
  bool m_bound = false;
};

TEST(Console, DeliversOneDatagramPerMessageWithItsZeroByte) {
  Listener listener(kConsoleSocketName);
  ASSERT_TRUE(listener.IsBound());
  // Other test programs may send to the console while this one listens; their datagrams lack the marker.
  const std::string marker = std::string("#").append(std::to_string(getpid())).append(" ");
  const std::wstring wideMarker(marker.begin(), marker.end());
  EXPECT_TRUE(SendConsoleText(wideMarker + L"\u67f1 \\~ \u00a5\n"));
  EXPECT_TRUE(SendConsoleBytes(marker + "second"));
  EXPECT_TRUE(SendConsoleBytes(marker + std::string(65000, 'x')));
  const std::string expected[] = {marker + "\x92\x8c \\~ ?\n" + '\0', marker + "second" + '\0',
                                  marker + std::string(65000, 'x') + '\0'};
  for (const std::string& message : expected) {
    std::string got;
    do {
      got = listener.Receive();
    } while (!got.empty() && got.compare(0, marker.size(), marker) != 0);
    EXPECT_EQ(got, message);
  }
}

TEST(Console, SendsNothingWithoutAListener) {
  const std::string name = std::string("kel_console_test_absent_").append(std::to_string(getpid()));
  EXPECT_FALSE(SendConsoleText(L"nobody listens", name.c_str()));
  EXPECT_FALSE(SendConsoleBytes("x", ""));
  EXPECT_FALSE(SendConsoleBytes("x", nullptr));
}

}  // namespace
}  // namespace kel
