/*
 * Runs a handler and shows its exception; Error is caught before its base class, whose what() may
 * be cut.
 */
#include "guarded.h"

#include "error.h"
#include "errorbox.h"

namespace fw {

void runGuarded(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (Error &error) {
        showErrorBox(error.takeMessage());
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace fw
