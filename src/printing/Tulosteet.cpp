/*
 * Keeps the program's printouts in one constant table and maps the crop plan printouts to their
 * crop group and that group's word. A printout is known by its number, which in the table is also
 * its row's position, so the order of the rows matters. The two functions below the table's
 * accessor do not read it: they repeat the plan printouts' numbers and the groups in their own
 * switches, so a renumbered row must be changed there too. They chain: number 20 gives Marja, and
 * Marja gives "marjat". Nothing here changes at run time.
 */
#include "printing/Tulosteet.h"

namespace printing {

namespace {

using enum Valilehti;
using V = Valmistelu;
using T = Valintatapa;

// Every printout is in the program.
constexpr std::array<Tuloste, Tulosteita> taulukko{{
    {0, "Suunnitelma, vilja- ja rypsilohkot", Suunnitelmat, "", V::Ei, T::ValitutLohkot, true},
    {1, "Suunnitelma, nurmilohkot", Suunnitelmat, "", V::Ei, T::ValitutLohkot, true},
    {2, "Suunnitelma, muut lohkot", Suunnitelmat, "", V::Ei, T::ValitutLohkot, true},
    {3, "Tilan yhteenveto: summat, tilausmäärät", Suunnitelmat, "yhteenveto_a10.rpt", V::Yhteenveto, T::Ei, true},
    {4, "Lannan käyttö lohkoittain", Suunnitelmat, "lannankaytto_lohkoittain_a10.rpt", V::Ei, T::Ei, true},
    {5, "Kalkitussuunnitelma", Suunnitelmat, "kalkitussuunnitelma_a10.rpt", V::Kalkitukset, T::Ei, true},
    {6, "Kirjanpito", Muut, "kirjanpito_A10.rpt", V::Ei, T::ValitutLohkot, true},
    {7, "Lohkojen viljavuustiedot", Muut, "viljavuusnaytteet_a10.rpt", V::Ei, T::ValitutLohkot, true},
    {8, "Ravinteet  yhteensä", Suunnitelmat, "ravinnesummat_a10.rpt", V::Ravinnesummat, T::Ei, true},
    {9, "Lomake 102 B", Muut, "102b2012.rpt", V::Ei, T::Ei, true},
    {10, "Lohkojen perustiedot", Muut, "lohkot_a10.rpt", V::Ei, T::ValitutLohkot, true},
    {11, "Lannoitevalikoima", Muut, "ylannoitteet_a10.rpt", V::LannoitteetJaLantalajit, T::KaytetytLannoitteet, true},
    {12, "Karjanlantavalikoima", Muut, "karjanlantavalikoima_a10.rpt", V::LannoitteetJaLantalajit,
     T::KaytetytLantalajit, true},
    {13, "Kaikkien ravinteiden tase", Muut, "tase_peruslohkojen_a10.rpt", V::Tase, T::Ei, true},
    {14, "P-tase kirjanpidosta", Muut, "Ptase_kirjanpidosta_a10.rpt", V::PTase, T::Ei, true},
    {15, "Satotiedot", Muut, "satotiedot_a10.rpt", V::Ei, T::Ei, true},
    {16, "Kierrot", Muut, "kierrot_a10.rpt", V::Kierrot, T::Kierrot, true},
    {17, "Viljelyhistoria", Muut, "historiatiedot_a10.rpt", V::Kierrot, T::Kierrot, true},
    {18, "P-tase edellisiltä vuosilta", Muut, "Phistoria_a10.rpt", V::Kierrot, T::Kierrot, true},
    {19, "Tyhjä muistiinpanolomake", Suunnitelmat, "muistiinpanot_kasin_a10.rpt", V::Muistiinpanolomake, T::Ei, true},
    {20, "Suunnitelma, marja- ja vihanneslohkot", Suunnitelmat, "", V::Ei, T::ValitutLohkot, true},
    {21, "Siirtyvät muistiinpanot", Muut, "siirtyvat_muistiinpanot_a10.rpt", V::Ei, T::Ei, true},
    {22, "Lannoitteet levityskerroittain", Suunnitelmat, "lannoitteet_levityskerroittain_a10.rpt", V::Levityskerrat,
     T::Ei, true},
    {23, "Kasvinsuojelu aineittain", Suunnitelmat, "kasvinsuojelu_aineittain_A10.rpt", V::Ei, T::Ei, true},
    {24, "Kasvinsuojelu lohkoittain", Suunnitelmat, "kasvinsuojelu_lohkoittain_A10.rpt", V::Ei, T::Ei, true},
    {25, "Viljavuusnäytteiden päivämäärät", Muut, "naytteiden_pvm_a10.rpt", V::Ei, T::Ei, true},
}};

} // namespace

// Hands out the table itself, not a copy. It is a compile-time constant with static storage, so
// the reference stays valid for the whole run and callers cannot change the rows through it.
const std::array<Tuloste, Tulosteita>& Tulosteet()
{
    return taulukko;
}

// Only numbers 0, 1, 2 and 20 have a group.
std::optional<plandb::Kasviryhma> SuunnitelmatulosteenRyhma(int tuloste)
{
    switch (tuloste) {
    case 0:
        return plandb::Kasviryhma::Vilja;
    case 1:
        return plandb::Kasviryhma::Nurmi;
    case 2:
        return plandb::Kasviryhma::Muut;
    // The fourth plan printout stands apart from the first three, so a range test on 0 to 2 would
    // miss it.
    case 20:
        return plandb::Kasviryhma::Marja;
    default:
        // An empty result covers the table's other printouts, such as 6, and numbers outside the
        // table alike; the caller must test it before taking the value.
        return std::nullopt;
    }
}

QString SuunnitelmatulosteenSana(plandb::Kasviryhma ryhma)
{
    // Without a default branch, a compiler that checks enum switches can warn when a group is
    // added but gets no word here.
    switch (ryhma) {
    case plandb::Kasviryhma::Vilja:
        return "viljat";
    case plandb::Kasviryhma::Nurmi:
        return "nurmet";
    case plandb::Kasviryhma::Muut:
        return "muut";
    case plandb::Kasviryhma::Marja:
        return "marjat";
    }
    // Reached only by a value that matches none of the four cases; the result is then a null
    // string.
    return QString();
}

} // namespace printing
