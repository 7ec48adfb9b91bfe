// Draws the panels' background picture: a pale gradient under faint graph-paper lines.
// Usage: velmora_make_background OUTPUT.jpg
#include <cstdio>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: velmora_make_background OUTPUT.jpg\n", stderr);
        return 2;
    }
    // Twice the normal panel, so it stays sharp at 200 % scaling.
    constexpr int kWidth = 1080;
    constexpr int kHeight = 620;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);

    QLinearGradient base(0, 0, kWidth * 0.3, kHeight);
    base.setColorAt(0.0, QColor(0xf2, 0xf5, 0xf8));
    base.setColorAt(1.0, QColor(0xdc, 0xe5, 0xec));
    p.fillRect(image.rect(), base);

    // A soft light from the upper left, where the eye starts.
    QRadialGradient light(kWidth * 0.18, kHeight * 0.1, kWidth * 0.7);
    light.setColorAt(0.0, QColor(255, 255, 255, 110));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);

    // Graph paper: minor lines every 12 pixels, stronger ones every 60.
    for (int x = 0; x < kWidth; x += 12) {
        p.setPen(QColor(0x7a, 0x96, 0xad, x % 60 == 0 ? 34 : 14));
        p.drawLine(x, 0, x, kHeight);
    }
    for (int y = 0; y < kHeight; y += 12) {
        p.setPen(QColor(0x7a, 0x96, 0xad, y % 60 == 0 ? 34 : 14));
        p.drawLine(0, y, kWidth, y);
    }
    p.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 78)) {
        std::fprintf(stderr, "velmora_make_background: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
