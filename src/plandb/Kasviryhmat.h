#pragma once

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/RecordBinding.h"

#include <QString>

namespace platform::db {
class Database;
}
#include <array>
#include <optional>

// The four crop groups and what each brings along: the word a parcel stores for
// its crop table, the table, its key, the parcel's pointer at it, and (at
// compile time) the record and the table's bindings. Code that chooses by group
// asks here; nothing else compares the words.
namespace plandb {

enum class Kasviryhma { Vilja, Nurmi, Muut, Marja };

struct Kasviryhmanpiirteet {
    Kasviryhma ryhma;
    const char* sana;        // the crop-table word of LOHKOT, five characters (a shorter name padded with a blank)
    const char* taulu;       // the table, also the crop-protection rows' table word
    const char* avain;       // the table's key column
    const char* lohkonAvain; // the parcel's pointer at the plan last stored in the table
};

inline constexpr std::array<Kasviryhmanpiirteet, 4> Kasviryhmat{{
    {Kasviryhma::Vilja, "VILJA", "VILJA", "keyVilja", "fKeyVilja"},
    {Kasviryhma::Nurmi, "NURMI", "NURMI", "keyNurmi", "fKeyNurmi"},
    {Kasviryhma::Muut, "MUUT ", "MUUT", "keyMuut", "fKeyMuut"},
    {Kasviryhma::Marja, "MARJA", "MARJA", "keyMarjat", "fKeyMarja"},
}};

const Kasviryhmanpiirteet& piirteet(Kasviryhma ryhma);
// The group of a stored crop-table word; none for "UUSI " (no plan) or any other text.
std::optional<Kasviryhma> kasviryhmaSanasta(const QString& sana);
// The group of a crop table's name, as the crop-protection rows name it.
std::optional<Kasviryhma> kasviryhmaTaulusta(const QString& taulu);
QString sanaKasviryhmasta(Kasviryhma ryhma);

// The key a new crop plan gets: one above every key of the four crop tables. A
// plan's spreadings carry its key but not its table, so no two plans share one.
qint32 uusiKasvinAvain(const platform::db::Database& tietokanta);

// A crop table's row as the shared readers and writers handle it.
template <class Record> struct CropTable {
    QString table;
    QString keyColumn;
    const QList<Field<Record>>& fields;
    qint32 Record::*key;
    qint32 Record::*fKeyLohko;
    qint32 Record::*fKeyLanta;
    qint32 Record::*fKeySiemen;
    QString Record::*mikaVuosi;
    qint16 Record::*lannanKaytto;
    qint16 Record::*siemenenKaytto;
    QString Record::*kasvinsuojelu;
};

// The group's traits at compile time.
template <Kasviryhma R> struct Ryhma;

template <> struct Ryhma<Kasviryhma::Vilja> {
    using Tietue = ViljaTietue;
    static constexpr Kasviryhma ryhma = Kasviryhma::Vilja;
    static const CropTable<Tietue>& taulu();
    static const TableDescriptor& kuvaus();
    static Tietue& tietue(Kasvisuunnitelmat& s) { return s.vilja; }
    static const Tietue& tietue(const Kasvisuunnitelmat& s) { return s.vilja; }
};

template <> struct Ryhma<Kasviryhma::Nurmi> {
    using Tietue = NurmiTietue;
    static constexpr Kasviryhma ryhma = Kasviryhma::Nurmi;
    static const CropTable<Tietue>& taulu();
    static const TableDescriptor& kuvaus();
    static Tietue& tietue(Kasvisuunnitelmat& s) { return s.nurmi; }
    static const Tietue& tietue(const Kasvisuunnitelmat& s) { return s.nurmi; }
};

template <> struct Ryhma<Kasviryhma::Muut> {
    using Tietue = MuutTietue;
    static constexpr Kasviryhma ryhma = Kasviryhma::Muut;
    static const CropTable<Tietue>& taulu();
    static const TableDescriptor& kuvaus();
    static Tietue& tietue(Kasvisuunnitelmat& s) { return s.muut; }
    static const Tietue& tietue(const Kasvisuunnitelmat& s) { return s.muut; }
};

template <> struct Ryhma<Kasviryhma::Marja> {
    using Tietue = MarjaTietue;
    static constexpr Kasviryhma ryhma = Kasviryhma::Marja;
    static const CropTable<Tietue>& taulu();
    static const TableDescriptor& kuvaus();
    static Tietue& tietue(Kasvisuunnitelmat& s) { return s.marja; }
    static const Tietue& tietue(const Kasvisuunnitelmat& s) { return s.marja; }
};

// Calls `f` with the group's compile-time traits, Ryhma<R>{}.
template <class F> decltype(auto) ryhmanMukaan(Kasviryhma ryhma, F&& f)
{
    switch (ryhma) {
    case Kasviryhma::Vilja:
        return f(Ryhma<Kasviryhma::Vilja>{});
    case Kasviryhma::Nurmi:
        return f(Ryhma<Kasviryhma::Nurmi>{});
    case Kasviryhma::Muut:
        return f(Ryhma<Kasviryhma::Muut>{});
    case Kasviryhma::Marja:
        break;
    }
    return f(Ryhma<Kasviryhma::Marja>{});
}

} // namespace plandb
