#include "ErrorBoundary.h"

#include "ErrorBox.h"

std::string ExceptionText(const std::exception_ptr& Error)
{
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& Caught) {
        return Caught.what();
    } catch (...) {
        return "Unknown error";
    }
}

void ShowException(const std::exception_ptr& Error) noexcept
{
    try {
        ShowErrorBox(ExceptionText(Error));
    } catch (...) {
        // No memory left for the text: nothing more can be shown.
    }
}
