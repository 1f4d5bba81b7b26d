#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <optional>

// One line of the start window's plan list: the shown name and the registry key.
struct SuunnitelmalistanRivi {
    QString SuunTunnus;
    qint32 keySuunnitelmat = 0;

    bool operator==(const SuunnitelmalistanRivi&) const = default;
};

// The plan list as last read from the plan registry, in the list's order. The
// start window redraws its list on `muuttui`, so whoever changes the registry
// only reads it again.
class Suunnitelmalista : public QObject {
    Q_OBJECT
public:
    const QList<SuunnitelmalistanRivi>& rivit() const { return rivit_; }
    qsizetype size() const { return rivit_.size(); }
    bool isEmpty() const { return rivit_.isEmpty(); }

    void asetaRivit(const QList<SuunnitelmalistanRivi>& rivit);
    void clear() { asetaRivit({}); }

signals:
    void muuttui();

private:
    QList<SuunnitelmalistanRivi> rivit_;
};

// The plan registry: the table SUUNNITELMAT of the shared database, one row per
// known plan file with its shown name and its path. Plans are ordinary files
// anywhere on disk; the registry only remembers them. Paths are kept and
// compared as given: on this system two paths that differ in case are two files.
namespace basTIEDOSTOT {

// Fills the plan list and the paths by key (the key as decimal text) from the
// registry, in the order of its name index; a plan without a name shows "?".
// True when the registry could be read, also when it is empty. A failure (no
// database, a row without a path) has been reported, and the list keeps the
// lines read before it.
bool LueSuunnitelmalista(const QString& yhteinenTietokanta, Suunnitelmalista& lista, QMap<QString, QString>& polut);

// Registers a plan under the name the list shows for it (SuunnitelmanNayttonimi),
// cut to the name column. A path longer than its column is refused with the
// disk-error box, as is any failure; nothing is then added.
bool LisaaSuunnitelmalistaan(const QString& yhteinenTietokanta, const QString& nimi, const QString& polku,
                             const std::optional<QString>& vuosi = std::nullopt);

// Deletes the row of the list's line: the row of the key when its path
// without surrounding blanks is the given one without them; without a key, the
// first such row in the registry's own order. A plan registered twice keeps
// the entry that was not chosen. True when a row was deleted; false when none
// matched, or after a reported failure.
bool PoistaSuunnitelmalistasta(const QString& yhteinenTietokanta, const QString& polku,
                               std::optional<qint32> avain = std::nullopt);

// Corrects a registered plan: the row of the old path and the key (as
// PoistaSuunnitelmalistasta finds it) gives way to the name with the new path,
// both in one transaction, so that a failed addition leaves the old row. An old
// path without a row only adds. True when the new row is in; false after the
// disk-error box, with nothing changed.
bool KorjaaSuunnitelmalistassa(const QString& yhteinenTietokanta, const QString& vanhaPolku, const QString& nimi,
                               const QString& polku, std::optional<qint32> avain = std::nullopt);

// The name a plan is registered under: the whole name when no year is given;
// otherwise the name's first 21 characters, followed by " -" and the last two
// characters of the year unless the year is blank.
QString SuunnitelmanNayttonimi(const QString& nimi, const std::optional<QString>& vuosi);

} // namespace basTIEDOSTOT
