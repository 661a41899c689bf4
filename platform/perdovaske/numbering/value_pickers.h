#pragma once

namespace tv {

// PERDOVASKE's value pickers; each leaves the chosen row in its table's buffer and answers through
// GLOBALRESPONSE. The value in the buffer when the picker opens is highlighted.
void TZVHEADER1();
void TZVHEADER2();
void TZVHEADER3();
void TZVHEADER4();
// The tax exchange-rate periods.
void SELECTZVXRPERIODTAX();
// The projects open for new documents.
void SELECTZVPROJECTS_SHIP();

} // namespace tv
