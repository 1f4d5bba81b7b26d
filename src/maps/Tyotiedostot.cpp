/*
 * Names working files after the process that makes them and clears away those whose process no
 * longer runs. The number is read back from the name and the system is asked about it, so the
 * files of another running copy of the program stay. Names without a usable number are left alone.
 */
#include "maps/Tyotiedostot.h"

#include "maps/KartanPolut.h"
#include "platform/mapcad/MapFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>

namespace basKartta {

namespace {

const QString TyokarttojenEtuliite = "aravo-kartat-";
const QString UudenKartanEtuliite = ".aravo-uusi-";

// Whether a process of the number runs (one of another user's counts as running).
bool prosessiKaynnissa(qint64 numero)
{
    // The own number needs no asking. Zero and negative numbers must not reach kill(), where they
    // mean process groups.
    if (numero <= 0 || numero == QCoreApplication::applicationPid())
        return numero > 0;
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means it does but
    // belongs to another user.
    return ::kill(pid_t(numero), 0) == 0 || errno == EPERM;
}

// The process number a working name carries after its prefix; 0 when none.
qint64 prosessinNumero(const QString& nimi, const QString& etuliite)
{
    if (!nimi.startsWith(etuliite))
        return 0;
    const QString loppu = nimi.mid(etuliite.size());
    // The number ends at the first dash: "1234-pelto" gives 1234. A minus sign leaves this part
    // empty, which gives 0.
    const QString numero = loppu.section('-', 0, 0);
    bool luku = false;
    const qint64 arvo = numero.toLongLong(&luku);
    // toLongLong() would accept a leading plus, which a name made here does not have.
    return luku && !numero.startsWith('+') ? arvo : 0;
}

} // namespace

QString UudenKartanTyonimi(const QString& kansio, const QString& nimi)
{
    return QDir(kansio).filePath(UudenKartanEtuliite + QString::number(QCoreApplication::applicationPid()) + "-" +
                                 nimi);
}

bool OnkoUudenKartanTyonimi(const QString& tiedostonimi)
{
    return prosessinNumero(tiedostonimi, UudenKartanEtuliite) > 0;
}

void PoistaPaattyneidenTyotiedostot(const QString& tilapainen, const QString& juuri)
{
    const QDir temp(tilapainen);
    for (const QString& nimi : temp.entryList({TyokarttojenEtuliite + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 numero = prosessinNumero(nimi, TyokarttojenEtuliite);
        // A folder must be the prefix and the number alone: "aravo-kartat-1234-x" is kept,
        // although 1234 can be read from it.
        if (numero > 0 && !nimi.mid(TyokarttojenEtuliite.size()).contains('-') && !prosessiKaynnissa(numero))
            QDir(temp.filePath(nimi)).removeRecursively();
    }
    const QDir kartat(juuri);
    for (const QString& tila : kartat.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QDir kansio(kartat.filePath(tila));
        // Only the folders directly under the root are searched. The names begin with a dot, so
        // without QDir::Hidden they would not be listed.
        for (const QString& nimi : kansio.entryList({UudenKartanEtuliite + "*"}, QDir::Files | QDir::Hidden)) {
            const qint64 numero = prosessinNumero(nimi, UudenKartanEtuliite);
            if (numero > 0 && !prosessiKaynnissa(numero))
                QFile::remove(kansio.filePath(nimi));
        }
    }
}

void PoistaPaattyneidenTyotiedostot()
{
    PoistaPaattyneidenTyotiedostot(QDir::tempPath(), KarttojenKansionPolku());
}

void PoistaOmatTyokartat()
{
    QDir(TyokarttojenKansio()).removeRecursively();
}

void PoistaTyokartanTiedostot(const QString& polku)
{
    const QString tiedosto = platform::mapcad::dataFile(polku);
    // Removing a file that does not exist only returns false, so any of the three may be absent.
    QFile::remove(tiedosto);
    QFile::remove(tiedosto + "-journal");
    QFile::remove(platform::mapcad::companionFile(polku));
}

} // namespace basKartta
