/*
 * Copies the soil values of a parcel or of one sample into the same set of texts, steps through
 * sample positions and words the Ca/Mg ratio.
 */
#include "soil/Kalkitusnayte.h"

#include "common/NumberRules.h"

Kalkitusnayte Kalkitusnayte::lohkosta(const LohkoTietue& l)
{
    // Filled by position in the order the fields are declared; as all are texts, a swap would
    // compile unnoticed.
    return {l.pH, l.pHarvo, l.Ca, l.CaPit, l.Mg, l.MgPit, l.Maalaji, l.Multavuus, l.MaalEtuliite};
}

Kalkitusnayte Kalkitusnayte::naytteesta(const clsViljavuusnayte& n)
{
    return {n.naytpH,    n.naytpHarvo,  n.naytCa,        n.naytCaPit,       n.naytMg,
            n.naytMgPit, n.naytMaalaji, n.naytMultavuus, n.naytMaalEtuliite};
}

int Kalkitusnayte::seuraavaPaikka(int paikka, int n)
{
    if (n <= 0)
        return 0;
    return paikka + 1 > n ? 1 : paikka + 1;
}

QString Kalkitusnayte::CaMgSuhde(const QString& caArvo, const QString& mgArvo)
{
    const double ca = common::Val(caArvo);
    const double mg = common::Val(mgArvo);
    if (ca == 0 || mg == 0)
        return {};
    // Rounded before it is judged: 1592 / 200 = 7.96 becomes 8, which counts as suitable.
    const float r = common::CSng(common::Int(ca / mg * 10 + 0.5) / 10);
    const QString loppu = r < 8     ? ". Suhde on Mg- voittoinen."
                          : r <= 13 ? ". Suhde on sopiva."
                                    : ". Suhde on Ca- voittoinen.";
    return "Ca/Mg-suhde on" + common::Str(r) + loppu;
}
