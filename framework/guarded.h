#pragma once

#include <functional>

namespace fw {

// Qt's own code must never be unwound through, so every event handler of the window
// runs inside this: an error it lets escape is shown in the error box, the handler
// ends there with whatever it did before kept, and the event loop goes on.
void runGuarded(const std::function<void()> &handler) noexcept;

template<typename Handler>
auto guarded(Handler handler)
{
    return [handler] { runGuarded(handler); };
}

} // namespace fw
