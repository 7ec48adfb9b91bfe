// The program's icon from the PNGs rendered at build time.
#include "app/widget_icon.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace velmora::app {
namespace {

// Reads a size's PNG each time one is asked for and keeps none. The window system takes its
// copy of every size when a window is made; an icon that kept all five sizes decoded held
// some 100 KB for nothing the rest of the program's life. The size picked and its scaling are
// those of an icon made of the same files: the smallest at least as large as asked, else the
// largest, scaled down smoothly to fit.
class ProgramIconEngine : public QIconEngine {
public:
    explicit ProgramIconEngine(std::vector<std::pair<QSize, QString>> files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new ProgramIconEngine(files_); }
    QString key() const override { return QStringLiteral("velmora.program"); }
    bool isNull() override { return files_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& file : files_) sizes.push_back(file.first);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const auto* file = best(size);
        if (file == nullptr) return {};
        QSize actual = file->first;
        if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const auto* file = best(size);
        if (file == nullptr) return {};
        // PNG is read by Qt itself: left to guess, the reader would load every image plugin
        // to ask each whether it reads the format.
        QImageReader reader(file->second, "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap picture = QPixmap::fromImage(reader.read());
        const QSize actual = actualSize(size, mode, state);
        if (!picture.isNull() && picture.size() != actual)
            picture = picture.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Disabled, active and selected looks are made as for any icon.
        if (mode != QIcon::Normal && !picture.isNull()) return QIcon(picture).pixmap(picture.size(), mode, state);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        painter->drawPixmap(rect, picture);
    }

private:
    const std::pair<QSize, QString>* best(const QSize& size) const {
        const auto area = [](const QSize& s) { return s.width() * s.height(); };
        const std::pair<QSize, QString>* picked = nullptr;
        for (const auto& file : files_) {
            if (picked == nullptr) {
                picked = &file;
                continue;
            }
            const int a = area(picked->first);
            const int b = area(file.first);
            const bool both_large_enough = std::min(a, b) >= area(size);
            if (both_large_enough ? b < a : b > a) picked = &file;
        }
        return picked;
    }

    std::vector<std::pair<QSize, QString>> files_;
};

}  // namespace

QIcon ProgramIcon() {
    std::vector<std::pair<QSize, QString>> files;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QString file = QStringLiteral(":/icons/velmora-%1.png").arg(size);
        if (QFile::exists(file)) files.emplace_back(QSize(size, size), file);
    }
    if (files.empty()) return QIcon::fromTheme(QStringLiteral("org.velmora.Velmora"));
    return QIcon(new ProgramIconEngine(std::move(files)));
}

}  // namespace velmora::app
