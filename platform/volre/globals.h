#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/runtime/text.h"

#include <mutex>
#include <utility>

namespace tv {

// Request and response codes of GLOBALREQUEST and GLOBALRESPONSE.
inline constexpr Byte RequestInsert = 1;
inline constexpr Byte RequestChange = 2;
inline constexpr Byte RequestDelete = 3;
inline constexpr Byte RequestSelect = 4;
inline constexpr Byte RequestView = 6;
inline constexpr Byte ResponseCompleted = 1;
inline constexpr Byte ResponseCancelled = 2;

// One per thread: the request a caller hands to the window it opens, that window's answer, and the
// navigation request every window manager is given.
extern thread_local Byte GlobalRequest;
extern thread_local Byte GlobalResponse;
extern thread_local Byte VcrRequest;

// A process-wide global: set at login or from settings, read from many threads.
template<class T> class SharedGlobal {
public:
    T Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    void Set(const T& value)
    {
        const std::lock_guard lock(m_mutex);
        m_value = value;
    }

    template<class U> SharedGlobal& operator=(U&& value)
    {
        Set(T(std::forward<U>(value)));
        return *this;
    }

    operator T() const { return Get(); } // NOLINT(google-explicit-constructor): reads like the plain global

private:
    mutable std::mutex m_mutex;
    T m_value {};
};

// The globals each thread holds for itself: the document context that a form hands to the sibling forms it
// opens, the document kind the list windows set on every event, and the upload dialog's file path.
struct ThreadGlobals {
    CString<11> App;
    CString<11> SiteID;
    Long Sys = 0;
    Long LineNo = 0;
    Short TransCode = 0;
    CString<256> FilePath;
};

ThreadGlobals& ThisThreadGlobals();

// A global that each thread holds for itself, reached through GLO like the others.
template<class T, T ThreadGlobals::*Member> class ThreadGlobal {
public:
    T Get() const { return ThisThreadGlobals().*Member; }

    T& Ref() const { return ThisThreadGlobals().*Member; }

    void Set(const T& value) const { Ref() = value; }

    template<class U> const ThreadGlobal& operator=(U&& value) const
    {
        Set(T(std::forward<U>(value)));
        return *this;
    }

    operator T() const { return Get(); } // NOLINT(google-explicit-constructor)
};

// VOLRE's globals, written `GLO.CurrentLogin` for the platform's GLO:CURRENTLOGIN.
struct Globals {
    // The user context, filled at login (see login.h).
    SharedGlobal<String<12>> CurrentLogin;
    SharedGlobal<CString<11>> CurrentSiteID;
    SharedGlobal<CString<11>> CurrentEntityID;
    SharedGlobal<Long> CurrentPeriod;
    SharedGlobal<CString<11>> CurrentUserGroup;
    SharedGlobal<CString<11>> SiteID1;
    SharedGlobal<CString<11>> SiteID2;
    SharedGlobal<CString<11>> Entity1;
    SharedGlobal<CString<11>> Entity2;
    SharedGlobal<Byte> SiteIDLimited;

    // Product-wide choices, set from the settings.
    SharedGlobal<String<5>> InTrType;
    SharedGlobal<Byte> ReceiptBC;
    SharedGlobal<Byte> ReturnToSuppBC;
    SharedGlobal<Short> NoDownload;
    SharedGlobal<Short> ImmediateApprove;
    SharedGlobal<Short> ChooseCustomerFirst;
    SharedGlobal<Short> UseFormSet;
    SharedGlobal<Short> PicturePrice;
    SharedGlobal<Short> LocationID_Is_ProjectID;
    SharedGlobal<Short> UseShippingUnit;
    SharedGlobal<Short> CalculateNetStock;
    SharedGlobal<Decimal> RoundingProtectionLimit;
    SharedGlobal<String<3>> CCY1;
    SharedGlobal<String<3>> CCY2;

    // The report component's log-on.
    SharedGlobal<CString<256>> DSN;
    SharedGlobal<CString<256>> UID;
    SharedGlobal<CString<256>> PWD;

    // The host application's name and its number with the access-rights library.
    SharedGlobal<String<20>> AppNameDesc;
    SharedGlobal<Long> AppNumQueue;

    // Per thread.
    ThreadGlobal<CString<11>, &ThreadGlobals::App> App;
    ThreadGlobal<CString<11>, &ThreadGlobals::SiteID> SiteID;
    ThreadGlobal<Long, &ThreadGlobals::Sys> Sys;
    ThreadGlobal<Long, &ThreadGlobals::LineNo> LineNo;
    ThreadGlobal<Short, &ThreadGlobals::TransCode> TransCode;
    ThreadGlobal<CString<256>, &ThreadGlobals::FilePath> FilePath;
};

extern Globals GLO;

} // namespace tv
