#pragma once

// The module's window procedures and dispatchers, one row each:
//   X(kind, procedure, exported name, argument code, parameters, arguments)
// The argument code is the one the exported name carries: s SHORT, l LONG, d REAL, sb STRING.
#define TV_MODULE_PROCEDURES(X)                                                                                        \
    X(Window, TReceipt, "TRECEIPT@F", "", (), ())                                                                      \
    X(Window, fReceipt, "FRECEIPT@Fs", "s", (Short mode), (mode))                                                      \
    X(Window, fINInvDiscRcv, "FININVDISCRCV@Fssss", "ssss",                                                            \
        (Short use_price_list, Short price_held, Short use_order, Short header_request),                               \
        (use_price_list, price_held, use_order, header_request))                                                       \
    X(Window, fReceiptDtl, "FRECEIPTDTL@Fssssssl", "ssssssl",                                                          \
        (Short header_request, Short use_price_list, Short price_held, Short use_order, Short order_per_line,          \
            Short use_project, Long price_version),                                                                    \
        (header_request, use_price_list, price_held, use_order, order_per_line, use_project, price_version))           \
    X(Window, ChangePriceReceive, "CHANGEPRICERECEIVE@Fdsddddddss", "dsddddddss",                                      \
        (Real price, Short pct_flag, Real pct1, Real pct2, Real pct3, Real pct4, Real pct5, Real pct_amount,           \
            Short use_price_list, Short use_order),                                                                    \
        (price, pct_flag, pct1, pct2, pct3, pct4, pct5, pct_amount, use_price_list, use_order))                        \
    X(Window, ChangeUnitID, "CHANGEUNITID@Fdsbsb", "dsbsb",                                                            \
        (Real max_qty, std::string_view unit_set, std::string_view qty_unit), (max_qty, unit_set, qty_unit))           \
    X(Window, UploadCsvReceive, "UPLOADCSVRECEIVE@Fsd", "sd", (Short use_order, Real max_qty), (use_order, max_qty))   \
    X(Window, Csv_Check, "CSV_CHECK@Fsd", "sd", (Short use_order, Real max_qty), (use_order, max_qty))                 \
    X(Window, SelectNo_OutStandPO_NoProject, "SELECTNO_OUTSTANDPO_NOPROJECT@F", "", (), ())                            \
    X(Window, SelectNo_OutStandPO_Project, "SELECTNO_OUTSTANDPO_PROJECT@F", "", (), ())                                \
    X(Window, SelectLine_OutStandPO_NoProject, "SELECTLINE_OUTSTANDPO_NOPROJECT@F", "", (), ())                        \
    X(Window, SelectLine_OutStandPO_Project, "SELECTLINE_OUTSTANDPO_PROJECT@F", "", (), ())                            \
    X(Window, SelectSuppID2, "SELECTSUPPID2@F", "", (), ())                                                            \
    X(Window, SelectSuppShipTo, "SELECTSUPPSHIPTO@F", "", (), ())                                                      \
    X(Window, SelectNo_POReceived_NoProject, "SELECTNO_PORECEIVED_NOPROJECT@F", "", (), ())                            \
    X(Window, SelectNo_POReceived_Project, "SELECTNO_PORECEIVED_PROJECT@F", "", (), ())                                \
    X(Window, SelectLine_POReceived_NoProject, "SELECTLINE_PORECEIVED_NOPROJECT@F", "", (), ())                        \
    X(Window, SelectLine_POReceived_Project, "SELECTLINE_PORECEIVED_PROJECT@F", "", (), ())                            \
    X(Window, Select_Receipt, "SELECT_RECEIPT@F", "", (), ())                                                          \
    X(Window, Select_POBatchOut_Project, "SELECT_POBATCHOUT_PROJECT@F", "", (), ())                                    \
    X(Window, Select_POBatchOut_NoProject, "SELECT_POBATCHOUT_NOPROJECT@F", "", (), ())                                \
    X(Window, Select_POBatchReceived_NoProject, "SELECT_POBATCHRECEIVED_NOPROJECT@F", "", (), ())                      \
    X(Window, Select_POBatchReceived_Project, "SELECT_POBATCHRECEIVED_PROJECT@F", "", (), ())                          \
    X(Window, SelectLocation_ItemBalPRet, "SELECTLOCATION_ITEMBALPRET@F", "", (), ())                                  \
    X(Window, SelectLocation_ItemBalPRet_NC, "SELECTLOCATION_ITEMBALPRET_NC@F", "", (), ())                            \
    X(Window, SelectLocation_ServicesPRet, "SELECTLOCATION_SERVICESPRET@F", "", (), ())                                \
    X(Window, SelectLocation_Rec, "SELECTLOCATION_REC@F", "", (), ())                                                  \
    X(Window, SelectLocation_Rec_NC, "SELECTLOCATION_REC_NC@F", "", (), ())                                            \
    X(Window, TReceiptReturn, "TRECEIPTRETURN@F", "", (), ())                                                          \
    X(Window, fReceiptReturn, "FRECEIPTRETURN@Fs", "s", (Short mode), (mode))                                          \
    X(Window, Browse_ReceiptRetDtl, "BROWSE_RECEIPTRETDTL@F", "", (), ())                                              \
    X(Window, fReceiptRetDtl, "FRECEIPTRETDTL@F", "", (), ())                                                          \
    X(Window, fReceiptReturnDtl, "FRECEIPTRETURNDTL@Fssssssl", "ssssssl",                                              \
        (Short header_request, Short use_price_list, Short price_held, Short use_order, Short order_per_line,          \
            Short use_project, Long price_version),                                                                    \
        (header_request, use_price_list, price_held, use_order, order_per_line, use_project, price_version))           \
    X(Window, ChangePricePRet, "CHANGEPRICEPRET@Fdsddddddss", "dsddddddss",                                            \
        (Real price, Short pct_flag, Real pct1, Real pct2, Real pct3, Real pct4, Real pct5, Real pct_amount,           \
            Short use_price_list, Short use_order),                                                                    \
        (price, pct_flag, pct1, pct2, pct3, pct4, pct5, pct_amount, use_price_list, use_order))                        \
    X(Window, ChangeUnitIDReturn, "CHANGEUNITIDRETURN@Fsllsbsb", "sllsbsb",                                            \
        (Short allow_minus, Long return_limit, Long location_limit, std::string_view unit_set,                         \
            std::string_view inventory_unit),                                                                          \
        (allow_minus, return_limit, location_limit, unit_set, inventory_unit))                                         \
    X(Dispatcher, SELECT_POBATCH, "SELECT_POBATCH@F", "", (), ())                                                      \
    X(Dispatcher, SELECT_PO, "SELECT_PO@F", "", (), ())                                                                \
    X(Dispatcher, SELECTNO_PO, "SELECTNO_PO@F", "", (), ())                                                            \
    X(Dispatcher, SELECTLINE_PO, "SELECTLINE_PO@F", "", (), ())                                                        \
    X(Dispatcher, SELECT_PONO, "SELECT_PONO@F", "", (), ())                                                            \
    X(Dispatcher, SELECT_POLINENO, "SELECT_POLINENO@F", "", (), ())                                                    \
    X(Dispatcher, IN_CHOOSE_LOCATIONPRET, "IN_CHOOSE_LOCATIONPRET@F", "", (), ())                                      \
    X(Dispatcher, SELECTLOCATIONWITHCALCULATE, "SELECTLOCATIONWITHCALCULATE@F", "", (), ())
