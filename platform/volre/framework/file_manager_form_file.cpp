/*
 * Lets a form write through a FileManager, using its Try operations and turning each result code
 * into text, where empty means success. For numbered keys PrimeNewKey finds the highest stored
 * number and puts the next one into the buffer, and InsertRecord calls it again when that number
 * has been taken meanwhile. The search reads rows into the very buffer the form fills, so the
 * contents are saved before it and restored after.
 */
#include "platform/volre/framework/file_manager_form_file.h"

#include "platform/runtime/text.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/file_manager.h"

#include <cstdint>
#include <limits>

namespace tv {

namespace {

// Has to follow the file operation directly, since the text describes the last file error.
std::string Outcome(int code)
{
    return code == 0 ? std::string() : FileErrorMessage();
}

bool SameKeyValue(const Value& a, const Value& b)
{
    // Keys compare as the database compares them: texts without trailing blanks and without regard to case.
    return EqualIgnoringCase(TrimRight(a.ToText()), TrimRight(b.ToText()));
}

// Zero doubles as the answer for a type that cannot hold a system number.
std::int64_t LargestNumber(FieldType type)
{
    switch (type) {
    case FieldType::Long:
        return std::numeric_limits<Long>::max();
    case FieldType::Short:
        return std::numeric_limits<Short>::max();
    case FieldType::UShort:
        return std::numeric_limits<UShort>::max();
    case FieldType::Byte:
        return std::numeric_limits<Byte>::max();
    default:
        return 0;
    }
}

// Another form may take the number between priming and storing; a few fresh numbers settle that.
constexpr int kInsertAttempts = 5;

} // namespace

std::string_view FileManagerFormFile::Name() const
{
    return m_file.Meta().Name();
}

Record& FileManagerFormFile::Buffer()
{
    return m_file.Buffer();
}

std::string FileManagerFormFile::PrimeNewKey()
{
    if (m_new_key != NewRecordKey::NextNumber) {
        return {};
    }
    const TableMeta& meta = m_file.Meta();
    const KeyInfo* key = meta.RowKey();
    if (key == nullptr || key->fields.empty()) {
        return std::string(meta.Name()) + " has no key to number its records by";
    }
    const std::size_t number_field = key->fields.back();
    const std::int64_t largest = LargestNumber(meta.Fields()[number_field].type);
    if (largest == 0) {
        return "the last field of " + key->name + " of " + std::string(meta.Name()) + " is not a number";
    }
    Record& buffer = m_file.Buffer();
    const std::vector<Value> primed = TakeSnapshot(buffer);
    // The highest stored row under the primed leading fields comes first when reading towards it from the top.
    buffer.Set(number_field, Value(largest));
    int code = m_file.SetFromBuffer(KeyId { key->name });
    if (code == kErrorNone) {
        // Either way the step lands on the nearest number at or below the largest: with 1, 2 and 7
        // stored it reads 7, and the new number is 8.
        code = key->descending.back() ? m_file.TryNext() : m_file.TryPrevious();
    }
    std::int64_t highest = 0;
    if (code == kErrorNone) {
        bool same_leading = true;
        // The step can run into another group when this one has no rows yet. The leading fields
        // then differ, highest is 0 and numbering starts at 1.
        for (std::size_t at = 0; at + 1 < key->fields.size(); ++at) {
            same_leading = same_leading && SameKeyValue(buffer.Get(key->fields[at]), primed[key->fields[at]]);
        }
        highest = same_leading ? buffer.Get(number_field).ToInt() : 0;
    }
    // No record just means nothing is stored on that side, so it is no failure.
    const std::string why = code == kErrorNone || code == kErrorNoRecord ? std::string() : FileErrorMessage();
    RestoreSnapshot(buffer, primed);
    if (!why.empty()) {
        return why;
    }
    // One more would no longer fit the field.
    if (highest >= largest) {
        return "no system number is left in " + std::string(meta.Name());
    }
    buffer.Set(number_field, Value(highest + 1));
    return {};
}

std::string FileManagerFormFile::InsertRecord()
{
    int code = m_file.TryInsert();
    // The first insert counts as attempt 1, so at most four more follow. A key primed by the form
    // is never replaced.
    for (int attempt = 1;
         code == kErrorDuplicateKey && m_new_key == NewRecordKey::NextNumber && attempt < kInsertAttempts; ++attempt) {
        if (auto why = PrimeNewKey(); !why.empty()) {
            return why;
        }
        code = m_file.TryInsert();
    }
    return Outcome(code);
}

std::string FileManagerFormFile::UpdateRecord()
{
    return Outcome(m_file.TryUpdate());
}

std::string FileManagerFormFile::DeleteRecord()
{
    return Outcome(m_file.TryDelete());
}

} // namespace tv
