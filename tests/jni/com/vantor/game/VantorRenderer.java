package com.vantor.game;

final class VantorRenderer {
    static native void nativeInit(int width, int height);
}
