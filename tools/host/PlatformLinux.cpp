/*
 * Implements the host's libraries with dlopen and its window with Xlib. Each Window has a display
 * connection of its own, which lasts as long as the window does.
 */
#include "tools/host/Platform.h"

#include <filesystem>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

namespace QMA::Host
{
// The path is made absolute because dlopen searches the system's directories for a bare file name.
// RTLD_NOW makes unresolved functions fail here and not at their first call.
Library::Library(const std::string& path) : handle(dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW))
{
    if (handle == nullptr)
        throw std::runtime_error(dlerror());
}

Library::~Library()
{
    dlclose(handle);
}

void* Library::findFunction(const char* name) const
{
    return dlsym(handle, name);
}

bool Library::isLoaded(const std::string& path)
{
    // RTLD_NOLOAD finds only what is already loaded, but still adds a reference, which dlclose has
    // to give back.
    void* const found = dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
    return found != nullptr && dlclose(found) == 0;
}

struct Window::Native
{
    Display* display = XOpenDisplay(nullptr);
    ::Window window = 0;
};

Window::Window() : native(std::make_unique<Native>())
{
    Display* const display = native->display;
    if (display == nullptr)
        throw std::runtime_error("can't open the display");

    // Xlib's own handler ends the process, and JUCE asks for atoms that only a window manager would have made.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    XSetWindowAttributes attributes{};
    // Keeps the window manager from moving or framing the window.
    attributes.override_redirect = True;
    native->window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, CopyFromParent, InputOutput,
                                   CopyFromParent, CWOverrideRedirect, &attributes);
    XStoreName(display, native->window, "Test host");
    XMapWindow(display, native->window);
    // Waits for the server, so that the window exists before the plug-in refers to it over another
    // connection.
    XSync(display, False);
}

Window::~Window()
{
    // Closing the connection also destroys the window made through it.
    XCloseDisplay(native->display);
}

void* Window::getNativeHandle() const
{
    // The window's numeric ID itself, not an address.
    return reinterpret_cast<void*>(native->window);
}

void Window::resize(int width, int height)
{
    XResizeWindow(native->display, native->window, width, height);
    XSync(native->display, False);
}

void dispatchMessages()
{
    // Our window asks for no events, and the plug-in reads its own in effEditIdle.
}
} // namespace QMA::Host
