#include "app/DisplayProbe.h"

#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The compositor's socket: the name itself when it is a path, else in the runtime folder.
bool WaylandOpens()
{
    const std::string sName = Variable("WAYLAND_DISPLAY");
    if (sName.empty())
        return false;
    const std::string sRuntime = Variable("XDG_RUNTIME_DIR");
    if (sName[0] != '/' && sRuntime.empty())
        return false;
    const std::string sSocket = sName[0] == '/' ? sName : sRuntime + "/" + sName;
    sockaddr_un address = {};
    if (sSocket.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    sSocket.copy(address.sun_path, sSocket.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bConnected = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bConnected;
}

} // namespace

DisplayProbe::~DisplayProbe()
{
    if (mpConnection)
        xcb_disconnect(mpConnection);
}

// The X protocol's own connection set-up, authorisation included; unlike the toolkit's
// library it tells nothing on stderr when the server refuses.
bool DisplayProbe::X11Opens()
{
    if (Variable("DISPLAY").empty())
        return false;
    if (!mpConnection)
        mpConnection = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(mpConnection) == 0;
}

bool DisplayProbe::CanOpenDisplay()
{
    return WaylandOpens() || X11Opens();
}

std::string NamedDisplay()
{
    const std::string sX11 = Variable("DISPLAY");
    return sX11.empty() ? Variable("WAYLAND_DISPLAY") : sX11;
}
