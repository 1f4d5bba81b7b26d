#pragma once

#include <QByteArray>
#include <QImage>

// The splash window's prepared picture: its content drawn once at build time
// (tools/splashgen.cpp), so that showing the splash lays out and draws no text
// and reads no picture file. The picture keeps the screen resolution it was
// drawn at; on a screen of another resolution the splash lays itself out.
namespace shell::Avauskuva {

// Where the build puts the picture among the program's resources.
inline constexpr const char* Resurssi = ":/avausikkuna/avausikkuna.kuva";

// The picture as written for the resources: a small header, then the pixels row by row.
QByteArray tiedostoksi(const QImage& kuva, int dpi);

// The picture in the resource data when it was drawn at this resolution, else a null
// picture. The pixels stay where they are: the data must outlive the picture.
QImage lue(const uchar* tiedot, qsizetype koko, int dpi);

// The program's prepared picture for a screen of this resolution, or a null picture.
QImage valmisKuva(int dpi);

} // namespace shell::Avauskuva
