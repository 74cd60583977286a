// An isometric map read from a TMX file.
#pragma once

#include "engine/sprite.h"

#include <optional>

namespace vantor {

/// A picture cut into a grid of equal tiles, numbered from 1 along its rows.
struct Tileset {
    Ref<Texture> texture;
    Size tileSize;
    float margin = 0;
    float spacing = 0;

    /// Without a texture for an id that the grid lacks.
    SpriteFrame frame(int tileId) const;
};

/// One layer of cells. Tile ids count from 1 in the layer's own tileset.
class TileLayer : public Node {
public:
    TileLayer(int columns, int rows, Size cellSize, Tileset tileset);

    int tileAt(int column, int row) const;
    /// 0 removes the cell's sprite. Any other id keeps the sprite, with its position, tint and opacity,
    /// and changes its picture; one that the tileset lacks shows nothing. Cells off the map are ignored.
    void setTile(int column, int row, int tileId);
    /// Anchored at its bottom left corner. Null for an empty cell.
    Sprite* spriteAt(int column, int row) const;
    /// The bottom left corner of the cell's box, also for cells off the map.
    Point positionAt(int column, int row) const;
    /// A cell's depth is column + row - columns - rows, unless its layer lies flat at one depth.
    void setFlatDepth(float depth);

private:
    struct Cell {
        int tileId = 0;
        Ref<Sprite> sprite;
    };

    bool contains(int column, int row) const;
    int indexOf(int column, int row) const { return row * columns_ + column; }
    float depthAt(int column, int row) const;

    int columns_;
    int rows_;
    Size cellSize_;
    Tileset tileset_;
    std::optional<float> flatDepth_;
    std::vector<Cell> cells_;
};

/// Its layers are children, tagged and z-ordered by their number. Everything below it is drawn by vertex
/// depth and then in tree order.
class TiledMap : public Node {
public:
    using Node::init;
    bool init(const std::string& file);

    int columns() const;
    int rows() const;
    Size tileSize() const;
    /// Null when there is no such layer.
    TileLayer* layer(int number) const;

    void visit(DrawList& list, const Transform& parentToWorld, float parentDepth) override;

private:
    int columns_ = 0;
    int rows_ = 0;
    Size tileSize_;
    ObjectArray<TileLayer> layers_;
};

} // namespace vantor
