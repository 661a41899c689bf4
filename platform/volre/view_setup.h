#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace tv {

class ProcedureView;

// A procedure's per-thread set-up mark: `thread_local int mark = kViewsNotSetUp;` beside its views.
inline constexpr int kViewsNotSetUp = 0;
inline constexpr int kViewsBeingSetUp = -1;
inline constexpr int kViewsSetUp = 1;

// Sets up a procedure's views the first time it is entered on this thread: the mark is -1 while `setup`
// runs and 1 after it; with the mark at 1 nothing is done. Entering again while the mark is -1 is the
// runtime error 411: it is reported through CurrentErrors and answered, and `setup` does not run.
int SetUpViewsOnce(int& mark, std::string_view procedure, const std::function<void()>& setup);

// Views set up on a thread are closed when the thread ends.
void RememberThreadView(ProcedureView& view);
void ForgetThreadView(ProcedureView& view);
std::size_t ThreadViewCount();

} // namespace tv
