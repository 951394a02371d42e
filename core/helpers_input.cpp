/*
 * Polls one gamepad for a fresh button press and probes the network by looking up a host name. The
 * probe reads its host through internet_check_host, which hands out a reference to one shared
 * string, so an assignment through it changes what later probes look up.
 */
#include "core/helpers_input.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <memory>

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {

int gamepad_anybutton_check_pressed() {
    using platform::PadButton;
    // Tested in this order; start is not one of them.
    static constexpr PadButton buttons[] = {PadButton::face1,      PadButton::face2,      PadButton::face3,
                                            PadButton::face4,      PadButton::shoulder_l, PadButton::shoulder_r,
                                            PadButton::trigger_l,  PadButton::trigger_r,  PadButton::select};
    const platform::Input& in = platform::World::current().input();
    const int pad = static_cast<int>(global.maxpads);
    // A global.maxpads outside the input's slots counts as no press.
    if (pad < 0 || pad >= in.pad_slot_count()) return 0;
    for (PadButton b : buttons)
        if (in.pad_pressed(pad, b)) return 1;
    return 0;
}

std::string& internet_check_host() {
    static std::string host = default_internet_check_host;
    return host;
}

int internet_check() {
    const std::string& host = internet_check_host();
    if (host.empty()) return 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;  // the probe looks for a dotted address
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
    // Frees the result list on every return below; addr points into that list, so the owner must
    // outlive its use.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, &freeaddrinfo);
    char text[INET6_ADDRSTRLEN] = {};
    const void* addr = nullptr;
    if (found->ai_family == AF_INET)
        addr = &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    else if (found->ai_family == AF_INET6)
        addr = &reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr;
    // addr is still null here if the first result is of another address family.
    if (!addr || !inet_ntop(found->ai_family, addr, text, sizeof text)) return 0;
    // Success means only that the name resolved; no connection is tried.
    return std::string(text).find('.') != std::string::npos ? 1 : 0;
}

}  // namespace game
