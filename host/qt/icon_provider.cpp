/*
 * Turns an icon's file name into a QIcon: a file in the icon folder comes first, then a pixmap of
 * the application style picked by a word inside the name, and otherwise a null icon. The folder is
 * worked out again on each lookup. The application object must exist, because the default folder
 * and the style both come from it.
 */
#include "host/qt/icon_provider.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include <array>
#include <cstdlib>
#include <string_view>

namespace tv::qtview {

namespace {

// `word` must be lower case, since the name is lowered before the search; when several words fit,
// the earlier entry wins.
struct StandardIcon {
    std::string_view word;
    QStyle::StandardPixmap pixmap;
};

// Names seen in the layouts, by the word they contain.
constexpr std::array kStandardIcons {
    StandardIcon { "sortup", QStyle::SP_ArrowUp },
    StandardIcon { "sortdown", QStyle::SP_ArrowDown },
    StandardIcon { "yes", QStyle::SP_DialogApplyButton },
    StandardIcon { "print", QStyle::SP_FileDialogDetailedView },
    StandardIcon { "cncl", QStyle::SP_DialogCancelButton },
    StandardIcon { "cancel", QStyle::SP_DialogCancelButton },
    StandardIcon { "clear", QStyle::SP_LineEditClearButton },
    StandardIcon { "refresh", QStyle::SP_BrowserReload },
    StandardIcon { "gear", QStyle::SP_ComputerIcon },
};

// Changes only A to Z, whatever the locale, so the bytes of UTF-8 characters stay intact.
std::string Lower(std::string text)
{
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

std::string IconFolder()
{
    // A variable that is set but empty counts as not set.
    if (const char* folder = std::getenv("TALVORENKISH_ICONS"); folder != nullptr && *folder != '\0') {
        return folder;
    }
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/talvorenkish/icons"))
        .absolutePath()
        .toStdString();
}

QIcon IconFor(const std::string& file)
{
    if (file.empty()) {
        return {};
    }
    // "~" marks an icon linked into the program; the file name is what follows it.
    const std::string name = file.front() == '~' ? file.substr(1) : file;
    const QFileInfo on_disk(QDir(QString::fromStdString(IconFolder())).filePath(QString::fromStdString(name)));
    // A bare "~" leaves an empty name, which stands for the folder itself and so is not taken as a
    // file.
    if (on_disk.isFile()) {
        return QIcon(on_disk.absoluteFilePath());
    }
    // "~Yes3.ico" becomes "yes3.ico", which contains "yes" and gets SP_DialogApplyButton.
    const std::string lower = Lower(name);
    for (const auto& standard : kStandardIcons) {
        if (lower.find(standard.word) != std::string::npos) {
            return QApplication::style()->standardIcon(standard.pixmap);
        }
    }
    return {};
}

} // namespace tv::qtview
