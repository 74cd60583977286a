/*
 * Reads an isometric map from XML, gives each filled cell a sprite, and draws everything below the
 * map sorted by depth. init makes a TileLayer for each layer element, pairs it with the tileset of
 * the same name and fills it through setTile, which also serves for later changes. The tileset
 * turns an id into a part of its picture, while the layer decides where the sprite stands and how
 * deep. Lengths in the file are pixels and become points as they are read.
 */
#include "engine/tiled_map.h"

#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/resources.h"

#include <pugixml.hpp>

namespace vantor {
namespace {

// A missing element or attribute reads as 0, which init and Tileset::frame both check for.
float points(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).as_float() / pixelsPerPoint;
}

Tileset readTileset(pugi::xml_node element) {
    // Only the file name of the source is used, since the cache knows pictures by their bare
    // names.
    const std::filesystem::path picture = element.child("image").attribute("source").value();
    return {TextureCache::sharedTextureCache().addImage(picture.filename().string()),
            {points(element, "tilewidth"), points(element, "tileheight")},
            points(element, "margin"),
            points(element, "spacing")};
}

} // namespace

SpriteFrame Tileset::frame(int tileId) const {
    const Point pitch{tileSize.width + spacing, tileSize.height + spacing};
    if (!texture || tileId < 1 || pitch.x <= 0 || pitch.y <= 0)
        return {.sourceSize = tileSize};
    // The last tile of a row has no spacing after it, so one spacing is added before dividing.
    // With margin 2, tiles of 32 and spacing 2, a width of 136 gives (136 - 2 + 2) / 34 = 4
    // columns.
    const auto columns = static_cast<int>((texture->size().width - margin + spacing) / pitch.x);
    const auto rows = static_cast<int>((texture->size().height - margin + spacing) / pitch.y);
    if (tileId > columns * rows)
        return {.sourceSize = tileSize};
    // Ids start at 1, so 1 is taken off first: with 4 columns, id 6 lies in column 1 of row 1,
    // counted from 0.
    const Point cell{(tileId - 1) % columns, (tileId - 1) / columns};
    return {texture,
            {margin + cell.x * pitch.x, margin + cell.y * pitch.y, tileSize.width, tileSize.height},
            {},
            tileSize};
}

TileLayer::TileLayer(int columns, int rows, Size cellSize, Tileset tileset)
    : columns_(columns), rows_(rows), cellSize_(cellSize), tileset_(std::move(tileset)),
      cells_(static_cast<size_t>(columns) * rows) {}

// Both axes are checked, because a column past the end would otherwise index into the next row.
bool TileLayer::contains(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

int TileLayer::tileAt(int column, int row) const {
    return contains(column, row) ? cells_[indexOf(column, row)].tileId : 0;
}

Sprite* TileLayer::spriteAt(int column, int row) const {
    return contains(column, row) ? cells_[indexOf(column, row)].sprite.get() : nullptr;
}

void TileLayer::setTile(int column, int row, int tileId) {
    if (!contains(column, row) || tileId == tileAt(column, row))
        return;
    Cell& cell = cells_[indexOf(column, row)];
    // The id is kept even if the tileset lacks it, so tileAt returns it although nothing shows.
    cell.tileId = tileId;
    if (tileId == 0) {
        discard(cell.sprite);
        return;
    }
    if (!cell.sprite) {
        cell.sprite = make<Sprite>();
        cell.sprite->setAnchor({0, 0});
        cell.sprite->setPosition(positionAt(column, row));
        cell.sprite->setVertexZ(depthAt(column, row));
        // The cell's index serves as z-order, so sprites of equal depth are drawn row by row.
        addChild(cell.sprite, indexOf(column, row));
    }
    cell.sprite->setSpriteFrame(tileset_.frame(tileId));
}

// On a map of 10 by 10 cells of 64 by 32, cell (0, 0) stands at (288, 288), the top corner of the
// diamond, cell (0, 9) at (0, 144) on the left, and cell (9, 9) at (288, 0) at the bottom.
Point TileLayer::positionAt(int column, int row) const {
    const Point cell{column, row};
    const Point count{columns_, rows_};
    return {cellSize_.width / 2 * (count.x + cell.x - cell.y - 1),
            cellSize_.height / 2 * (2 * count.y - cell.x - cell.y - 2)};
}

// Depth grows towards the bottom of the screen: on a 10 by 10 map it runs from -20 at (0, 0) to -2
// at (9, 9).
float TileLayer::depthAt(int column, int row) const {
    return flatDepth_.value_or(static_cast<float>(column + row - columns_ - rows_));
}

void TileLayer::setFlatDepth(float depth) {
    // Kept as well as applied, so that sprites made later by setTile get the same depth.
    flatDepth_ = depth;
    for (const Cell& cell : cells_) {
        if (cell.sprite)
            cell.sprite->setVertexZ(depth);
    }
}

bool TiledMap::init(const std::string& file) {
    const auto path = resources::fullPath(file);
    if (!path)
        return false;
    pugi::xml_document document;
    // A file that cannot be parsed gives an empty node, whose sizes read as 0, and so ends in the
    // same report as a map without cells.
    const pugi::xml_node map = document.load_file(path->c_str()) ? document.child("map") : pugi::xml_node();
    columns_ = map.attribute("width").as_int();
    rows_ = map.attribute("height").as_int();
    if (columns_ <= 0 || rows_ <= 0) {
        reportMissing("map", file);
        return false;
    }
    tileSize_ = {points(map, "tilewidth"), points(map, "tileheight")};
    setContentSize(
        {static_cast<float>(columns_) * tileSize_.width, static_cast<float>(rows_) * tileSize_.height});

    for (const pugi::xml_node element : map.children("layer")) {
        const pugi::xml_node tileset =
            map.find_child_by_attribute("tileset", "name", element.attribute("name").value());
        const auto layer = make<TileLayer>(columns_, rows_, tileSize_, readTileset(tileset));

        // The file numbers its tiles on through all tilesets.
        const int firstId = tileset.attribute("firstgid").as_int(1);
        int index = 0;
        for (const EngineString& value :
             EngineString(element.child_value("data")).componentsSeparatedByString(",")) {
            const int id = value.toInt();
            // With a first id of 101, the file's 105 becomes tile 5, while 0 stays 0 for an empty
            // cell. Values beyond the last row are ignored by setTile.
            layer->setTile(index % columns_, index / columns_, id >= firstId ? id - firstId + 1 : id);
            ++index;
        }

        const auto number = static_cast<int>(layers_.size());
        layer->setTag(number);
        addChild(layer, number);
        layers_.push_back(layer);
    }
    return true;
}

int TiledMap::columns() const {
    return columns_;
}

int TiledMap::rows() const {
    return rows_;
}

Size TiledMap::tileSize() const {
    return tileSize_;
}

TileLayer* TiledMap::layer(int number) const {
    return number >= 0 && number < std::ssize(layers_) ? layers_[number].get() : nullptr;
}

void TiledMap::visit(DrawList& list, const Transform& parentToWorld, float parentDepth) {
    // Taken before the children add their entries, so that the sort leaves alone what was listed
    // before this map.
    const size_t first = list.size();
    Node::visit(list, parentToWorld, parentDepth);
    list.sortByDepth(first);
}

} // namespace vantor
