#pragma once

namespace tv {

// The remarks form of one additional remark of the document in GLO:SITEID, GLO:SYS and GLO:APP, with
// GLOBALREQUEST (insert numbers the remark after the document's last one; change and delete work on the
// remark in the ZVADDITIONALREMARKS buffer). The answer is GLOBALRESPONSE.
void FINADDREMARKS();

// The same form for one numbered remark of the line in GLO:SITEID, GLO:SYS, GLO:LINENO and GLO:APP, over
// ZVADDITIONALREMARKSDETAIL.
void FINADDREMARKSDTL();

} // namespace tv
