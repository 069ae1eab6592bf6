/*
 * Implements the host's libraries and its window with the Win32 API. A Window must be created,
 * pumped by dispatchMessages() and destroyed on one thread, because Windows ties a window and its
 * messages to the thread that made it.
 */
#include "tools/host/Platform.h"

#include <filesystem>
#include <stdexcept>

#include <windows.h>

namespace QMA::Host
{
Library::Library(const std::string& path) : handle(LoadLibraryW(std::filesystem::absolute(path).c_str()))
{
    if (handle == nullptr)
        throw std::runtime_error("can't load " + path + ": error " + std::to_string(GetLastError()));
}

Library::~Library()
{
    FreeLibrary(static_cast<HMODULE>(handle));
}

void* Library::findFunction(const char* name) const
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

bool Library::isLoaded(const std::string& path)
{
    // Matches by file name alone, whatever the directory. The handle adds no reference, so there
    // is nothing to release.
    return GetModuleHandleW(std::filesystem::path(path).filename().c_str()) != nullptr;
}

struct Window::Native
{
    HWND window;
};

Window::Window() : native(std::make_unique<Native>())
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"TestHost";
    // Fails for a second Window, as the class is already registered, but creation then uses the
    // existing class.
    RegisterClassW(&windowClass);

    // WS_CLIPCHILDREN keeps this window from painting over the editor inside it.
    native->window = CreateWindowW(windowClass.lpszClassName, L"Test host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                   0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    if (native->window == nullptr)
        throw std::runtime_error("can't open a window");
}

Window::~Window()
{
    DestroyWindow(native->window);
}

void* Window::getNativeHandle() const
{
    return native->window;
}

void Window::resize(int width, int height)
{
    // SWP_NOZORDER makes the null second argument ignored, and SWP_NOACTIVATE leaves the focus
    // alone.
    SetWindowPos(native->window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void dispatchMessages()
{
    // Bounded, since a plug-in whose parameters never rest keeps the queue from ever running dry.
    MSG message;
    // The null window takes in messages for all of this thread's windows, the plug-in's included.
    for (int i = 0; i < 100 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
} // namespace QMA::Host
