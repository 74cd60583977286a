"""What every subject draws and writes with."""
