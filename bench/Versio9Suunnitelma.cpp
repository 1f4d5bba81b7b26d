/*
 * Makes an old-format plan by copying a generated one and taking out of the copy the tables and
 * columns that basSIIRTO lists as added by the conversion. The result is kept beside the generated
 * plan under a name with the parcel count, and later calls return it untouched.
 */
#include "Versio9Suunnitelma.h"

#include "Suunnitelmageneraattori.h"
#include "plandb/TableDescriptor.h"
#include "plans/basSIIRTO.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>

namespace bench {

using platform::db::Database;

QString versio9Suunnitelma(int lohkoja)
{
    const QString& malli = bench::suunnitelma(lohkoja, bench::Sisalto::kaikki());
    const QString vanha = QFileInfo(malli).absolutePath() + QString("/vanha%1.s90").arg(lohkoja);
    // Existence is the only test, so after a change to the steps below the old file must be
    // deleted to be made anew.
    if (QFileInfo::exists(vanha))
        return vanha;
    QFile::copy(malli, vanha);
    // The copy takes over the source's permissions, and the statements below need to write.
    QFile::setPermissions(vanha, QFile::ReadOwner | QFile::WriteOwner);
    const auto tietokanta = Database::open(vanha);
    for (const plandb::TableDescriptor* taulu : basSIIRTO::LuotavatTaulut())
        tietokanta.execute("DROP TABLE \"" + taulu->name + "\"");
    for (const char* taulu : {"tbTaseet", "tbTaseNimikkeet", "tbTaseTuloste"})
        tietokanta.execute(QString("DROP TABLE IF EXISTS \"%1\"").arg(taulu));
    for (const basSIIRTO::Lisays& lisays : basSIIRTO::LisattavatSarakkeet()) {
        for (const QString& sarake : lisays.sarakkeet)
            tietokanta.execute(QString("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(lisays.taulu().name, sarake));
    }
    tietokanta.execute("UPDATE KIRJANPITO SET lannoite1 = 'Y-lannos', lannoite1kgHa = '400', lan1pvm = '10.5.2025', "
                       "lanta = 'Naudan liete', lantaPvm = '2.5.2025', lantaM3Ha = '25'");
    // Rewrites the file without the space the dropped tables left.
    tietokanta.execute("VACUUM");
    Database::closeIdle();
    return vanha;
}

} // namespace bench
