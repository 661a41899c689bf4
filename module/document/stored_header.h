#pragma once

namespace tv {

// The state of the stored header of the document in the INTRANSHDR buffer, as the server holds it. A
// question that fails shows its file-error box and counts as yes: nothing is added to or taken from a
// document whose state could not be read.
bool StoredHeaderApproved();
bool StoredHeaderVoid();

} // namespace tv
