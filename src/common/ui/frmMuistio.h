#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// A memo note to edit or to read.
class frmMuistio : public QDialog {
    Q_OBJECT
public:
    explicit frmMuistio(QWidget* parent = nullptr);

    // The edited memo when accepted, the memo as it was otherwise. An edit,
    // typed, pasted or dropped, that would make the memo longer than `pituus`
    // is refused; a longer memo given is shown as it is.
    static QString MuokkaaMuistilappua(const QString& entinenTeksti, QWidget* parent = nullptr,
                                       int pituus = MuistionPituus);
    static constexpr int MuistionPituus = 250;
    // Shows the memo read-only until closed.
    static void NaytaMuistilappu(const QString& teksti, QWidget* parent = nullptr);

    QPlainTextEdit* txtText;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    int pituus_ = MuistionPituus;
};
