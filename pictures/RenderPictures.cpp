// Build tool: draws the program's pictures at the sizes its windows use most and writes them as a C++ table
// (Revizu.PicturesDrawn.cpp), so that the program shows them without reading any SVG at start-up. It draws
// them by the program's own routine (Revizu.PictureDrawing.h).
//
//   render_pictures OUTPUT.cpp PICTURE.svg...
#include "Revizu.PictureDrawing.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The tool bars, the navigation bar and the buttons beside the grids.
constexpr int Sides[] = {16, 20, 24};

struct TPicture {
    QString Name;
    QString Path;
};

// Lettering needs the fonts of the machine the program runs on: such pictures are left to the program.
bool HasLettering(const QString& Path) {
    QFile File(Path);
    return !File.open(QIODevice::ReadOnly) || File.readAll().contains("<text");
}

QByteArray Bytes(const QImage& Image) {
    QByteArray Text;
    const auto* Data = Image.constBits();
    for (qsizetype I = 0; I < Image.sizeInBytes(); ++I) {
        Text += QByteArray::number(Data[I]);
        Text += (I % 24 == 23) ? ",\n" : ",";
    }
    return Text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_pictures OUTPUT.cpp PICTURE.svg...\n");
        return 2;
    }
    std::vector<TPicture> Pictures;
    for (int I = 2; I < argc; ++I) {
        const QString Path = QString::fromLocal8Bit(argv[I]);
        if (!HasLettering(Path))
            Pictures.push_back({QFileInfo(Path).completeBaseName(), Path});
    }
    // The program looks pictures up by name, then side.
    std::sort(Pictures.begin(), Pictures.end(),
              [](const TPicture& A, const TPicture& B) { return A.Name < B.Name; });

    QByteArray Data;
    QByteArray Rows;
    int Count = 0;
    for (const TPicture& Picture : Pictures) {
        QSvgRenderer Renderer(Picture.Path);
        const QSize Own = Renderer.defaultSize();
        if (!Renderer.isValid() || Own.isEmpty()) {
            std::fprintf(stderr, "render_pictures: %s is not a picture\n", qPrintable(Picture.Path));
            return 1;
        }
        for (const int Side : Sides) {
            const QSize Drawn = Own.scaled(Side, Side, Qt::KeepAspectRatio);
            const QImage Image = revizu::DrawPicture(Renderer, Drawn);
            const QByteArray Array = "Picture" + QByteArray::number(Count++);
            Data += "alignas(4) const unsigned char " + Array + "[] = {\n" + Bytes(Image) + "};\n";
            Rows += "    {\"" + Picture.Name.toUtf8() + "\", " + QByteArray::number(Side) + ", " +
                    QByteArray::number(Own.width()) + ", " + QByteArray::number(Own.height()) + ", " +
                    QByteArray::number(Drawn.width()) + ", " + QByteArray::number(Drawn.height()) + ", " +
                    Array + "},\n";
        }
    }

    QFile Output(QString::fromLocal8Bit(argv[1]));
    if (!Output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    Output.write(
        "// Written by render_pictures from the pictures' SVG files: do not edit.\n"
        "#include \"Revizu.PicturesDrawn.h\"\n\nnamespace revizu {\n\nnamespace {\n\n" +
        Data + "\nconst TDrawnPicture Drawn[] = {\n" + Rows +
        "};\n\n} // namespace\n\nstd::span<const TDrawnPicture> DrawnPictures() {\n    return Drawn;\n}\n\n"
        "} // namespace revizu\n");
    return Output.flush() ? 0 : 1;
}
