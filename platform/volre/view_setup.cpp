/*
 * Runs a procedure's view set-up once per thread and keeps a per-thread list of views to be told
 * when the thread ends. SetUpViewsOnce is driven by the caller's mark, which goes from not set up
 * through being set up to set up. The list is separate from the mark: views enter and leave it
 * through RememberThreadView and ForgetThreadView.
 */
#include "platform/volre/view_setup.h"

#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/procedure_view.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace tv {

namespace {

struct ThreadViews {
    ThreadViews() = default;
    ThreadViews(const ThreadViews&) = delete;
    ThreadViews& operator=(const ThreadViews&) = delete;

    ~ThreadViews()
    {
        // A view destroyed before this list has taken itself off it, so every entry is alive.
        const std::vector<ProcedureView*> open = views;
        // The walk goes over a copy and the member is emptied first, so a ForgetThreadView call
        // made during ThreadEnded cannot disturb the loop.
        views.clear();
        for (ProcedureView* view : open) {
            view->ThreadEnded();
        }
    }

    std::vector<ProcedureView*> views;
};

ThreadViews& ThisThreadViews()
{
    thread_local ThreadViews views;
    return views;
}

} // namespace

int SetUpViewsOnce(int& mark, std::string_view procedure, const std::function<void()>& setup)
{
    if (mark == kViewsSetUp) {
        return kErrorNone;
    }
    // Returns before Restore exists, so the mark stays at -1 and the outer call, still in its
    // set-up, decides how it ends.
    if (mark == kViewsBeingSetUp) {
        const std::string text = "Views of " + std::string(procedure) + " entered again while being set up (error "
            + std::to_string(kErrorViewSetupReentered) + ")";
        SetFileError(kErrorViewSetupReentered, std::string(procedure), text);
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(kErrorViewSetupReentered, text);
        } else {
            std::cerr << text << '\n';
        }
        return kErrorViewSetupReentered;
    }

    // A set-up that does not finish leaves the views not set up, so the next entry tries again.
    struct Restore {
        int& mark;
        bool done = false;

        // Also runs when setup throws: the mark goes from -1 back to 0 while the exception travels
        // on to the caller.
        ~Restore()
        {
            if (!done) {
                mark = kViewsNotSetUp;
            }
        }
    } restore { mark };

    mark = kViewsBeingSetUp;
    setup();
    mark = kViewsSetUp;
    restore.done = true;
    return kErrorNone;
}

void RememberThreadView(ProcedureView& view)
{
    auto& views = ThisThreadViews().views;
    // A view remembered twice is listed once, so it gets one ThreadEnded call.
    if (std::find(views.begin(), views.end(), &view) == views.end()) {
        views.push_back(&view);
    }
}

// Searches the calling thread's list only, so a view has to be forgotten on the thread that
// remembered it. A view not listed changes nothing.
void ForgetThreadView(ProcedureView& view)
{
    auto& views = ThisThreadViews().views;
    views.erase(std::remove(views.begin(), views.end(), &view), views.end());
}

std::size_t ThreadViewCount()
{
    return ThisThreadViews().views.size();
}

} // namespace tv
