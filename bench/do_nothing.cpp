// Starts, loads what a C++ program linked like velmora-cli loads, and ends.
int main() { return 0; }
