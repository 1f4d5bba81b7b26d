#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// Lets the balance window point at a plan of this or of the previous version.
class frmHaeEntinen : public QDialog {
    Q_OBJECT
public:
    explicit frmHaeEntinen(QWidget* parent = nullptr);

    // Shows the dialog with the file pattern ("*.s10" or "*.s90"); this version's
    // plans cannot be chosen when only the previous version's are allowed. The
    // path of the plan accepted, as the file system spells it, or the empty text.
    static QString HaeSuunnitelma(const QString& malli, bool vainVersio9, QWidget* parent = nullptr);

    QComboBox* lstAsema;
    QTreeWidget* lstHakemisto;
    QListWidget* fleTiedostot;
    QLabel* lblHakemisto;
    // A folder or a plan typed by its path; it follows the lists otherwise.
    QLineEdit* txtPolku;
    QList<QRadioButton*> optSuunnitelma;
    QPushButton* cmdAvaa;
    QPushButton* cmdPeruuta;

    // True when "Hyväksy" accepted a plan.
    bool Hyvaksytty = false;

private:
    void asetaMalli(const QString& malli);
    // Shows the folder's files in the file list; false, after telling the user,
    // when the folder cannot be read.
    bool naytaTiedostot(const QString& kansio);

    void lstAsema_Change();
    void lstHakemisto_Change(const QString& kansio);
    void lstHakemisto_Click(QTreeWidgetItem* rivi);
    void fleTiedostot_Click();
    void cmdAvaa_Click();
    // Shows the chosen file or the folder in both the label and the path field.
    void naytaValinta(const QString& polku);
    // Moves to the typed folder, or to the folder of the typed file and chooses
    // it; false, after telling the user, when there is no such folder or file.
    bool siirryPolkuun();

    QString malli_;
    QString tiedostokansio_;
};
