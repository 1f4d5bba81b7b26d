#include "maps/Osoituskartta.h"

#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"

namespace maps {

const QStringList& Osoituskartta::ToistonKohdat()
{
    static const QStringList kohdat{"&Älä toista mitään",
                                    "Pinta-ala laskimeen",
                                    "-",
                                    "&Suunnittele (lannoitus)",
                                    "&Korjaa",
                                    "&Näytä",
                                    "&Poista",
                                    "-",
                                    "&Näytteet",
                                    "&Tase",
                                    "-",
                                    "&Arvioi (kalkitus)",
                                    "S&uunnittele",
                                    "&Näytä",
                                    "P&oista"};
    return kohdat;
}

Osoituskartta::Osoituskartta(platform::mapcad::MapControl& ohjain, KartanSuunnitelma& suunnitelma, Ikkuna ikkuna,
                             QString tyokansio)
    : ohjain_(ohjain), suunnitelma_(suunnitelma), ikkuna_(std::move(ikkuna)),
      tyokansio_(tyokansio.isEmpty() ? basKartta::TyokarttojenKansio() : std::move(tyokansio))
{
}

Osoituskartta::~Osoituskartta() = default;

bool Osoituskartta::cmdOsoita_Click()
{
    return false;
}

void Osoituskartta::cmdPiilotaKartta_Click()
{
}

int Osoituskartta::TaytaOsoituskarttalista()
{
    return 0;
}

void Osoituskartta::cmbOsoituskartat_Click(int rivi)
{
    (void)rivi;
}

QString Osoituskartta::ValitunLohkonKartta() const
{
    return {};
}

void Osoituskartta::MouseButton(int nappi, double x, double y)
{
    (void)nappi, (void)x, (void)y;
}

void Osoituskartta::mnuNaytaMita_Click(int indeksi)
{
    (void)indeksi;
}

void Osoituskartta::mnuNaytaTausta_Click()
{
}

void Osoituskartta::mnuToista_Click(int indeksi)
{
    (void)indeksi;
}

bool Osoituskartta::KorostaLohkoKartalla(int tila, const QString& polygoni, int paikka)
{
    (void)tila, (void)polygoni, (void)paikka;
    return false;
}

bool Osoituskartta::OnkoKarttaSuunnitellutNakymassa() const
{
    return ruudulla_ && suodattimet_ == QStringList{"suunnitellut"};
}

void Osoituskartta::suunnitelmaTallennettu(qint32 keyLohko)
{
    (void)keyLohko;
}

void Osoituskartta::suunnitelmaPoistettu(qint32 keyLohko)
{
    (void)keyLohko;
}

} // namespace maps
