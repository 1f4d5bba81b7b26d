#include "fertilisers/Siemenpalvelut.h"

#include "common/NumberRules.h"

#include <exception>

namespace LANNOITA {

namespace {

// The list entry whose name matches the record's, compared upper-case and trimmed; -1 when none.
int lajikkeenPaikka(const Siemenlomake& lomake, int rivi, const QString& nimi)
{
    const QString haettava = nimi.trimmed().toUpper();
    for (int i = 0; i < lomake.lajikkeita(rivi); ++i) {
        if (lomake.lajike(rivi, i).trimmed().toUpper() == haettava)
            return i;
    }
    return -1;
}

// A density or germination put back as a whole number, as its box takes it; an
// empty box for 0.
QString kokonaisluku(float x)
{
    const double kokonainen = common::Int(x);
    return kokonainen == 0 ? QString() : common::Format(kokonainen, "0");
}

// A seed weight or a rate put back with the decimals it was stored with, as
// its box takes them: the earlier plan's 45,5 g or 182,25 kg/ha stays what it
// was. An empty box for 0.
QString desimaaliluku(float x)
{
    if (x == 0)
        return {};
    return common::Format(x, common::Int(x) == x ? "0" : "0.####");
}

} // namespace

void TaytaSiemenlomake(const QString& /*kasvi*/, float ala, const SiemenTietue& siemen, Siemenlomake& lomake)
{
    lomake.asetaTag(EiLasketa);
    lomake.asetaPala(common::Str(ala));
    lomake.asetaLajike(0, siemen.lajike0);
    lomake.asetaKylvotiheys(common::Str(siemen.kylvotiheys));
    lomake.asetaTsp(common::Str(siemen.tsp));
    lomake.asetaItavyys(common::Str(siemen.itavyys));
    lomake.asetaKgHa(0, common::Str(siemen.kgHa0));
    lomake.asetaYhteensa(0, common::Str(siemen.yhteensa0));
    lomake.asetaLajike(1, siemen.lajike1);
    lomake.asetaKgHa(1, common::Str(siemen.kgHa1));
    lomake.asetaYhteensa(1, common::Str(siemen.yhteensa1));
    lomake.valitseLajike(0, 0);
    lomake.valitseLajike(1, 0);
    lomake.asetaTag(QString());
}

bool AsetaSiemenlomakkeenLajikkeet(const SiemenTietue& siemen, bool toinenRivi, Siemenlomake& lomake)
{
    const QString tag = lomake.tag();
    try {
        lomake.asetaTag(EiLasketa);
        const int paikka0 = lajikkeenPaikka(lomake, 0, siemen.lajike0);
        if (paikka0 >= 0) {
            lomake.valitseLajike(0, paikka0);
            lomake.asetaKylvotiheys(kokonaisluku(siemen.kylvotiheys));
            lomake.asetaTsp(desimaaliluku(siemen.tsp));
            lomake.asetaItavyys(kokonaisluku(siemen.itavyys));
            lomake.asetaKgHa(0, desimaaliluku(siemen.kgHa0));
        }
        if (toinenRivi) {
            const int paikka1 = lajikkeenPaikka(lomake, 1, siemen.lajike1);
            if (paikka1 >= 0) {
                lomake.valitseLajike(1, paikka1);
                lomake.asetaKgHa(1, desimaaliluku(siemen.kgHa1));
            }
        }
        lomake.asetaTag(tag);
        lomake.laskeYhteensa();
        return true;
    } catch (const std::exception&) {
        lomake.asetaTag(tag);
        return false;
    }
}

} // namespace LANNOITA
