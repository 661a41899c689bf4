#pragma once

#include "module/document_lines/line_form_file.h"
#include "module/document_lines/line_form_kind.h"
#include "module/document_lines/line_form_locals.h"
#include "module/document_lines/line_form_state.h"
#include "module/document_lines/line_lists.h"
#include "module/frame/access_rights.h"
#include "module/frame/errors_procedure_name.h"
#include "module/line_amounts/line_tax.h"
#include "module/line_amounts/price_lookup.h"
#include "platform/ui/message_box.h"
#include "platform/volre/browse/file_drop_class.h"
#include "platform/volre/framework/window_manager.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class RecordBinding;

// The window manager of a document's line form: one line of the document in INTRANSHDR, in the INTRANSDTL
// buffer, inserted, changed, viewed or deleted. The kind row holds what differs between the document kinds.
class LineForm final
    : public WindowManager
    , public LineListHost {
public:
    LineForm(Window& window, const LineFormKind& kind, const LineFormState& arguments, RecordBinding& binding);

    Byte Ask() override;
    Byte Init() override;
    Byte Kill() override;
    using WindowManager::Open;
    void Open() override;
    Byte PrimeFields() override;
    Byte PrimeUpdate() override;
    void Reset(bool force = false) override;
    Byte Run() override;
    Byte Run(UShort number, Byte request) override;
    void SetAlerts() override;
    Byte TakeAccepted() override;
    Byte TakeCompleted() override;
    Byte InsertAction() override;
    Byte ChangeAction() override;
    Byte TakeCloseEvent() override;
    Byte TakeEvent() override;
    Byte TakeFieldEvent() override;
    Byte TakeWindowEvent() override;
    void Update() override;

    LineFormState& State() { return m_state; }

    // What the lists ask of the form.
    WindowManager& Manager() override { return *this; }

    const LineListValues& ListValues() const override;

    Byte Request() const override { return WindowManager::Request(); }

    bool InAcceptAll() const override { return WindowManager::InAcceptAll(); }

    bool Granted(int bit) const override { return m_rights.Granted(bit); }

    bool StoreLine() override;

    const AccessRights& Rights() const { return m_rights; }

    // The set-up routines.
    void ShowExtraFields();
    void SetPricePictures();
    void PrimeLineControls();
    // The item rules, after an item code, barcode or order line was accepted.
    void ApplyLineItem();

private:
    // Controls by ?-name; a name the layout lacks is a programming error and throws.
    int C(std::string_view name) const { return GetWindow().Control(name); }

    void Show(std::string_view name, bool shown = true);

    void Hide(std::string_view name) { Show(name, false); }

    void Enable(std::string_view name, bool enabled = true);

    void Disable(std::string_view name) { Enable(name, false); }

    // The outstanding-order group, which only the receipt's window shows.
    void ShowOrderGroup(bool shown) { Show("?POGROUP", shown && m_kind.receipt_controls); }

    void SetReadOnly(std::string_view name, bool on);
    void Select(std::string_view name);
    void PostAccepted(std::string_view name);
    void Redraw(std::string_view name = {});
    Button Say(std::string_view text, std::string_view title, Icon icon);

    Button Warn(std::string_view text) { return Say(text, "Warning", Icon::Exclamation); }

    // Init's parts.
    void OpenRelations();
    void CloseRelations();
    void ReadSettings();
    void SetQuantityPictures();
    void SetOrderControls();
    void ReadUserDefinedDescription();
    void ReadLocationRange();
    void SetDiscountGroups();
    void SetUpUnitDrop();
    void ShowStoredReason();
    void SetUpLists();
    // Priming of a changed line, its price terms and the read-only rule.
    bool PrimeChangedLine();
    bool PrimeChangedPriceTerms();
    bool LineIsReadOnly() const;
    void ApplyReadOnly();
    void RefreshRights();

    // The accepted handler's rules; StopEvent (5) stops the event, 0 lets it go on.
    Byte RuleBefore(int control);
    Byte RuleAfter(int control);
    Byte PriceRule(const std::string& name);
    // A return line's quantity against its limits again after its unit price changed.
    Byte StockAfterPriceChange();
    Byte TrailerRuleAfter(const std::string& name);
    Byte OrderNoRule();
    Byte OrderLineRule(bool from_button);
    Byte OrderLookupRule();
    Byte ItemRule();
    Byte ItemLookupRule();
    Byte BarcodeRule();
    Byte BarcodeLookupRule();
    Byte LocationRule();
    Byte LocationLookupRule();
    Byte QuantityRule();
    Byte SecondaryQuantityRule();
    Byte UnitRule();
    Byte ChangeUnitRule();
    Byte ChangePriceRule();
    Byte OkChecks();
    void AfterOk();
    void AfterStored();
    Byte AddTrailerRule();
    Byte LineTypeRule();
    Byte AllocateRule();
    Byte AllocationBasisRule();
    Byte AllocationLineRule();
    Byte TrailerTypeRule();
    Byte CalculatorRule();
    Byte ExtraFieldRule(int field, bool in_front);
    Byte ExtraLookupRule(int field, bool in_front);
    Byte EditExtraRule();
    Byte TaxDetailsRule();
    Byte CsvRule();
    void ApplyTrailerDefaults();

    // The line arithmetic on the buffers.
    line_amounts::PriceLookupInput PriceInput() const;
    void ReadOrderSecondaryQty();
    // LookupUnitPrice: the terms of the first price source that applies; false when the price list has no
    // break for the quantity.
    bool LookupPrice();
    // The price terms again for a new quantity, from the one source that applies; StopEvent when the price
    // list has no row for it (the quantities are then cleared and OK is off).
    Byte RefreshPriceForQuantity();

    // Shared pieces of the rules.
    enum class StockChange { Order, Location, Trailer };
    bool NegativeStockRefused(StockChange change);
    // Takes the order line the VSO buffer holds into the line.
    void TakeOrderLine();
    // Reads the order line into m_order_line; false when the kind's order view has no such row.
    bool ReadOrderLine(std::string_view order, Long line);
    // Refuses a quantity over the kind's limit (the order line's outstanding quantity, or what is returnable
    // and what the location holds), the quantities cleared; LevelGoOn when it is within.
    Byte RefuseOverLimit();
    Byte RefuseOverStock();
    // A return line's return limit, location limit and allow-minus flag for its order line and location.
    void SetReturnLimits();
    // Returning the whole rest of the order line in its unit takes exactly the return limit.
    void CapAtReturnLimit();
    void RecomputeAmounts();
    // The line's quantities and amounts again after any field event of the calculator button.
    Byte CalculatorRecompute();
    // After a new quantity: refuses one above the order line's limit, else computes the amounts again.
    Byte AmountsAfterQuantity();
    // A refused quantity: the line keeps none and the operator is back at the quantity.
    void ClearQuantities();
    void ComputeQuantities();
    void ItemRefused();
    void ItemCleared();
    void FocusItemEntry();
    void RefreshLineItemBuffer();
    void SetLotLine(bool lots);
    void FollowCancelRule();
    bool HeaderLocked() const;
    bool LineStored() const;
    void RemoveUnstoredLineRows();
    void LogPriceChange();
    bool SameItem() const;
    void MatchOrderLine();
    bool AcceptItem();
    // Stores the line buffer: inserts a line not stored yet, else writes it back; false when it failed.
    void CallChangeUnit();
    void CallLotUpload();

    const LineFormKind& m_kind;
    LineFormState m_state;
    AccessRights m_rights;
    LineFormLocalsBinding m_locals;
    LineFormFile m_file;
    LineLists m_lists;
    mutable LineListValues m_list_values;
    // The tax rows of the line as last computed, written when the line is stored.
    std::optional<std::vector<line_amounts::TaxRow>> m_tax_rows;
    FileDropClass m_unit_drop;
    FileDropClass m_reason_drop;
    // The order line last read through the kind's order view.
    std::optional<DocumentOrderLine> m_order_line;
    // The order lookup was just cancelled: the order rule that follows it stops.
    bool m_order_lookup_cancelled = false;
    // The Change Price dialog was just used: one discount amount below its default passes.
    bool m_price_override = false;
    ErrorsProcedureName m_procedure_name;
    bool m_relations_open = false;
    bool m_fifo_open = false;
    bool m_lists_ready = false;
    bool m_refused_insert = false;
    bool m_read_only = false;
    bool m_closing_price_list = false;
    Long m_opening_height = 0;
    bool m_sized_posted = false;
};

// The form state of the procedure's seven arguments.
LineFormState LineFormArguments(Short header_request, Short use_price_list, Short price_held, Short use_order,
    Short order_per_line, Short use_project, Long price_version);

// Runs the line form of the kind on the thread's document and line buffers, as the kind's procedure.
void RunLineForm(const LineFormKind& kind, const LineFormState& arguments);

} // namespace tv
