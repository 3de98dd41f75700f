// Placeholder pictures of the right sizes until the artwork lands.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
struct Picture {
    int firstId;
    int lastId;
    int width;
    int height;
};

constexpr Picture kPictures[] = {
    {143, 143, 640, 480}, {181, 186, 60, 60},   {228, 229, 128, 128}, {230, 230, 64, 64},
    {235, 239, 30, 12},   {240, 259, 109, 60},  {266, 269, 140, 79},  {270, 273, 140, 50},
    {274, 277, 140, 75},  {278, 281, 140, 96},  {286, 289, 140, 92},  {302, 305, 140, 80},
    {306, 309, 140, 90},  {310, 313, 140, 98},  {314, 317, 140, 81},  {318, 321, 140, 102},
    {334, 342, 130, 156},
};
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-bitmaps DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    for (const Picture& p : kPictures) {
        for (int id = p.firstId; id <= p.lastId; ++id) {
            QImage image(p.width, p.height, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setBrush(QColor::fromHsv((id * 37) % 360, 160, 200));
            painter.drawEllipse(image.rect().adjusted(2, 2, -2, -2));
            painter.end();
            if (!image.save(dir.filePath(QString::number(id) + ".png"))) {
                return 1;
            }
        }
    }
    return 0;
}
