#pragma once

#include <QList>
#include <QString>
#include <memory>

struct clsLanta;

namespace plandb {
template <class Record> struct Field;
namespace tables {
const QList<Field<clsLanta>>& lantaKentat();
}
} // namespace plandb

// One manure spreading of a parcel, one row of LANTA.
struct clsLanta {
    // The width the manure name always has, in memory as in the table.
    static constexpr int LantanimenPituus = 20;

    qint32 keyLanta = 0;
    qint32 fKeyLohko = 0;
    qint32 fKeySuunnitelma = 0;
    qint16 milleLevityskerralle = 0;
    qint16 keyLantalaji = 0;
    qint16 levitystapa = 0;
    qint16 maara = 0;
    float pitoisuusN = 0;
    float pitoisuusP = 0;
    float pitoisuusK = 0;
    qint16 hyvKayttoN = 0;
    qint16 hyvKayttoP = 0;
    qint16 hyvKayttoK = 0;
    float saantiN = 0;
    float saantiP = 0;
    float saantiK = 0;
    qint16 saantiEuN = 0;
    qint16 saantiEuP = 0;
    qint16 seurVuodenN = 0;
    qint16 seurVuodenEuN = 0;
    qint16 tilPaino = 0;
    qint16 maaranIlmoitustapa = 0; // -1 t/ha, 0 m3/ha
    float saantiKokonaisN = 0;

    // The manure type's name, always 20 characters: a longer name is cut and a
    // shorter one padded with blanks when it is set.
    const QString& lantanimi() const { return lantanimi_; }
    void setLantanimi(const QString& nimi) { lantanimi_ = nimi.leftJustified(LantanimenPituus, u' ', true); }

    // A new spreading with every field of the given one: changing it leaves the
    // given one (the one a set holds, say) as it was.
    static std::shared_ptr<clsLanta> LuoKopioiLannasta(const clsLanta& lanta)
    {
        return std::make_shared<clsLanta>(lanta);
    }

    bool operator==(const clsLanta&) const = default;

private:
    // The table's binding reads and writes the name as it stands; it keeps the width itself.
    friend const QList<plandb::Field<clsLanta>>& plandb::tables::lantaKentat();

    QString lantanimi_ = QString(LantanimenPituus, u' ');
};
