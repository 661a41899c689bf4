#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "module/receipt_lines/lot_upload.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/records.h"
#include "platform/volre/report/text_file_source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <vector>

namespace tv::fuzz {

namespace {

using Fields = std::array<std::string, 5>;

const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = NewScratchFolder("tv_fuzz_lot_file_");
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The reader as the upload sets it up: a title row is dropped when it names the columns, and every row has all.
void SetUpAsUpload(TextFileProcessSource& source)
{
    source.SetTitleLine(TitleLine::Recognised);
    source.SetColumnsRequired(true);
}

Fields BufferFields()
{
    return { TINTL.LotID.str(), TINTL.UniqueID1.str(), TINTL.UniqueID2.str(), static_cast<Decimal>(TINTL.Qty).ToText(),
        TINTL.Expired.Trimmed() };
}

std::string Quoted(const std::string& field)
{
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// The number after the first "line " (any case) in a message, or the last one; nullopt when it names no line.
// The reader names the line before the cell it quotes, the checks after the lot ID.
enum class Which { First, Last };

std::optional<long> LineNamed(std::string_view message, Which which)
{
    std::optional<long> found;
    for (std::size_t at = 0; at + 5 < message.size(); ++at) {
        if (std::tolower(static_cast<unsigned char>(message[at])) == 'l' && message.substr(at + 1, 4) == "ine "
            && std::isdigit(static_cast<unsigned char>(message[at + 5])) != 0) {
            long line = 0;
            for (std::size_t digit = at + 5; digit < message.size() && digit < at + 15
                 && std::isdigit(static_cast<unsigned char>(message[digit])) != 0;
                 ++digit) {
                line = line * 10 + (message[digit] - '0');
            }
            found = line;
            if (which == Which::First) {
                break;
            }
        }
    }
    return found;
}

bool IsRealDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (const std::size_t at : { 0U, 1U, 2U, 3U, 5U, 6U, 8U, 9U }) {
        if (std::isdigit(static_cast<unsigned char>(text[at])) == 0) {
            return false;
        }
    }
    auto number = [&](std::size_t from, std::size_t length) {
        return std::stoi(std::string(text.substr(from, length)));
    };
    return Date::IsValidYmd(number(0, 4), number(5, 2), number(8, 2));
}

} // namespace

// The bytes are an upload file; an odd-sized one is checked against the order's 1000 still to receive. Every row
// the checks keep has a lot ID, a quantity above 0 and an expiry that is blank or a real day, and kept rows never
// pass the order; a refusal, of the reader or of the checks, names a line of the file. The rows read, written
// back with standard quoting, read back the same. The fuzz program has no database, so the line holds no stored
// lots and the checks see only the file's own.
int LotFile(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    const long lines = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    auto require_line = [&](const std::string& message) {
        const auto line = LineNamed(message, Which::First);
        Require(line && *line >= 1 && *line <= lines, "a refusal names a line of the file: " + message);
    };
    const std::filesystem::path file = ScratchFolder() / "lots.csv";
    WriteFile(file, text);
    TextFileProcessSource source(file, TINTL);
    SetUpAsUpload(source);
    if (const int started = source.Start(); started != kErrorNone) {
        if (text.find('\0') == std::string_view::npos) {
            require_line(source.Failure());
        }
        return 0;
    }
    const Short use_order = size % 2 == 1 ? 1 : 0;
    const Decimal ordered(1000);
    LotUpload upload(use_order, ordered);
    Decimal kept_qty(0);
    std::vector<Fields> read;
    int previous_line = 0;
    bool refused = false;
    int code = kErrorNone;
    while ((code = source.Next()) == kErrorNone) {
        Require(source.CurrentLine() > previous_line && source.CurrentLine() <= lines, "rows come in line order");
        previous_line = source.CurrentLine();
        read.push_back(BufferFields());
        if (refused) {
            continue;
        }
        const LotFileRow row { source.CurrentLine(), TINTL.LotID.Trimmed(), TINTL.UniqueID1.Trimmed(),
            TINTL.UniqueID2.Trimmed(), Decimal(TINTL.Qty), TINTL.Expired.Trimmed() };
        if (const auto refusal = upload.Take(row)) {
            Require(LineNamed(*refusal, Which::Last) == row.line, "a refused row names its line: " + *refusal);
            refused = true;
            continue;
        }
        Require(!TrimRight(row.lot).empty(), "a kept row has a lot ID");
        Require(row.qty.Sign() > 0, "a kept row has a quantity above 0: " + row.qty.ToText());
        Require(TrimRight(row.expired).empty() || IsRealDate(TrimRight(row.expired)),
            "a kept row's expiry is blank or a real day: " + row.expired);
        if (use_order == 1) {
            kept_qty += row.qty;
        }
        Require(kept_qty <= ordered, "kept rows stay within the order: " + kept_qty.ToText());
    }
    if (code != kErrorNoRecord) {
        require_line(source.Failure());
    }
    Require(upload.Count() <= read.size(), "only rows read are kept");

    std::string written;
    for (const Fields& fields : read) {
        for (std::size_t at = 0; at < fields.size(); ++at) {
            written += (at == 0 ? "" : ",") + Quoted(fields[at]);
        }
        written += "\r\n";
    }
    const std::filesystem::path copy = ScratchFolder() / "written.csv";
    WriteFile(copy, written);
    TextFileProcessSource again(copy, TINTL);
    SetUpAsUpload(again);
    Require(again.Start() == kErrorNone, "rows written back can be read: " + again.Failure());
    for (std::size_t row = 0; row < read.size(); ++row) {
        Require(again.Next() == kErrorNone, "a row written back reads back: " + again.Failure());
        Require(BufferFields() == read[row], "a row written back reads back the same, line " + std::to_string(row + 1));
    }
    Require(again.Next() == kErrorNoRecord, "nothing more reads back than was written");
    return 0;
}

} // namespace tv::fuzz
